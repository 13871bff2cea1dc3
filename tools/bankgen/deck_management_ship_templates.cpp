// Computed templates written for the deck management level, propulsion plant, cargo, stability,
// pollution prevention, legislation, safety, damage control and medical care, and the knowledge
// items they serve. Parameters (the `p` of each result) are listed above each template.

#include <algorithm>
#include <array>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// ---- loading to the marks -------------------------------------------------------------------

// p: form (0 permitted draught in dock water, 1 cargo to the summer mark in dock water, 2 the
// same with fuel burnt before the sea, 3 cargo to the tropical mark in dock water, 4 cargo to
// discharge when overloaded, 5 cargo limited by a winter zone on passage), summer draught m,
// FWA mm, dock density kg/m3, TPC (in dock water for forms 1-4, salt water for 5), present
// draught m, fuel burnt before the sea t (form 2) or days to the winter zone (form 5), daily
// consumption t (form 5)
Generated dockWaterLoading(Rng& rng) {
    const int v = rng.uniformInt(0, 5);
    const double s = rng.stepped(8.0, 14.5, 0.01);
    const double fwa = rng.uniformInt(150, 320);
    const double rho = v == 5 ? 1025.0 : rng.uniformInt(1000, 1020);
    const double tpc = rng.stepped(25.0, 65.0, 0.1);
    // DWA in millimetres takes the FWA as the sinkage for the full 25 kg/m³ between fresh and salt
    // water, and scales it by how far the dock density lies below 1025. Example: FWA 200 mm in
    // dock water of 1010 gives 200 x 15 / 25 = 120 mm. Form 5 fixes the density at 1025, so its
    // DWA is zero.
    const double dwa = fwa * (1025.0 - rho) / 25.0;
    // The permitted dock draught is the summer draught plus the DWA in metres, so a ship loaded to
    // it rises to the summer mark on reaching salt water. With a summer draught of 10.00 m and DWA
    // 120 mm, dmax is 10.120 m. Form 0 asks for this value and form 4 measures the overload
    // against it.
    const double dmax = s + dwa / 1000.0;
    // These three values are set only by the forms that use them and stay at zero otherwise. They
    // are copied into g.p, so a form that ignores one still records a zero in its slot.
    double d0 = 0, extra = 0, cons = 0;
    const std::string intro = "A ship's summer load draught is " + str(s, 2) +
                              " m and her fresh water allowance " + str(fwa, 0) + " mm. ";
    // The load line wording and the DWA working are built once here and begin the explanation of
    // forms 0 to 4. The worked figures inside the text therefore always match the drawn FWA and
    // density.
    const std::string lawDock =
        "Load Line Convention, Article 12 and Annex I regulation 40: in water of density below "
        "1025 kg/m³ the summer mark may be submerged by the dock water allowance, DWA = FWA x "
        "(1025 - density) / 25 = " +
        str(fwa, 0) + " x (1025 - " + str(rho, 0) + ") / 25 = " + str(dwa, 1) + " mm. ";
    Generated g;
    std::string ques, exp;
    if (v == 0) {
        // The slots of g.p follow the order of the parameter list above the function. The slots
        // form 0 has no use for (present draught, fuel, consumption) are left at zero.
        g.p = {0.0, s, fwa, rho, tpc, 0.0, 0.0, 0.0};
        // The answer is dmax to three decimals. The three other values each follow a common slip:
        // adding the whole FWA instead of the DWA, subtracting the DWA, or measuring the density
        // from 1000 instead of from 1025.
        g.q = numericQuestion(
            rng, "Loading to the marks in dock water",
            intro + "She loads in dock water of density " + str(rho, 0) +
                " kg/m³. To what mean draught may she load there, so that she floats at her "
                "summer mark on reaching salt water? Answer to three decimal places.",
            dmax, 3, " m",
            {s + fwa / 1000.0, s - dwa / 1000.0, s + fwa * (rho - 1000.0) / 25.0 / 1000.0},
            lawDock + "Permitted draught = " + str(s, 2) + " + " + str(dwa / 1000.0, 4) + " = " +
                str(dmax, 3) + " m.\nKey words: dock water allowance, FWA, summer mark, density",
            1);
        return g;
    }
    // Forms 1 to 3 share one path. First find the draught allowed in the dock for the mark in
    // question. The sinkage from the present draught to it, in centimetres, times the dock-water
    // TPC then gives the cargo. Form 2 adds the fuel burnt before the sea.
    if (v <= 3) {
        // The tropical mark lies 1/48 of the summer draught above it. With a summer draught of
        // 9.60 m that is 9.60 + 0.20 = 9.80 m. Forms 1 and 2 keep the summer mark.
        const double mark = v == 3 ? s + s / 48.0 : s;
        // The present draught is placed below the permitted dock draught by the drawn margin. The
        // sinkage on the next lines is therefore exactly that margin in centimetres, and the cargo
        // is positive.
        d0 = mark + dwa / 1000.0 - rng.stepped(0.30, 1.80, 0.01);
        // Only form 2 has fuel burnt on the river passage, drawn in multiples of 5 t. Every other
        // form keeps zero here, so the cargo formula below can add it unconditionally.
        extra = v == 2 ? rng.uniformInt(6, 60) * 5 : 0.0;
        // The sinkage in centimetres is the gap between the permitted dock draught (mark plus DWA)
        // and the present draught. Example: a mark of 10.00 m, DWA 0.120 m and a present draught
        // of 9.32 m give (10.12 - 9.32) x 100 = 80 cm.
        const double sink = (mark + dwa / 1000.0 - d0) * 100.0;
        // The TPC is taken in dock water, so sinkage times TPC is the tonnage the ship can take in
        // the dock. Fuel burnt before the sea frees deadweight, so in form 2 the cargo grows by
        // that amount. Example: 80 cm x 40 + 100 = 3300 t.
        const double cargo = sink * tpc + extra;
        // Form 1, 2 or 3 is stored as the form number. Consumption is unused on this path and
        // stays at zero.
        g.p = {double(v), s, fwa, rho, tpc, d0, extra, 0.0};
        ques = intro + "She lies in dock water of density " + str(rho, 0) +
               " kg/m³ at a mean draught of " + str(d0, 2) + " m; TPC in the dock water is " +
               str(tpc, 1) + ". ";
        if (v == 2)
            ques += "Before reaching the sea she will burn " + str(extra, 0) +
                    " t of fuel and water on a river passage. ";
        // The mark named in the question and the river passage phrase are chosen from v, so the
        // wording matches the mark used in the sum and the fuel added to it.
        ques += std::string("How much cargo may she load so as to be at her ") +
                (v == 3 ? "tropical" : "summer") + " mark in salt water" +
                (v == 2 ? " when she reaches the sea" : "") + "? Answer to the nearest tonne.";
        exp = lawDock;
        // Only the tropical form needs the extra step that derives the mark from the summer
        // draught. The other forms go straight from the DWA text to the permitted draught.
        if (v == 3)
            exp += "The tropical mark is 1/48 of the summer draught above S: " + str(s, 2) + " + " +
                   str(s / 48.0, 3) + " = " + str(mark, 3) + " m. ";
        exp += "Permitted draught in dock = " + str(mark, 3) + " + " + str(dwa / 1000.0, 4) +
               " = " + str(mark + dwa / 1000.0, 3) + " m; sinkage = " + str(sink, 1) +
               " cm; cargo = " + str(sink, 1) + " x " + str(tpc, 1) +
               (v == 2 ? " + " + str(extra, 0) + " (burnt before the sea)" : std::string()) +
               " = " + str(cargo, 0) +
               " t.\nKey words: dock water allowance, TPC, cargo to load, load line";
        // Each of the four other values follows one slip. The first ignores the DWA and the second
        // uses the full FWA. The third subtracts the fuel in form 2, or subtracts the DWA
        // otherwise. The fourth uses the summer mark in form 3, or divides by 1.025 as though the
        // TPC were in salt water.
        g.q = numericQuestion(
            rng, "Loading to the marks in dock water", ques, cargo, 0, " t",
            {(mark - d0) * 100.0 * tpc + extra, (mark + fwa / 1000.0 - d0) * 100.0 * tpc + extra,
             v == 2 ? sink * tpc - extra : (mark - dwa / 1000.0 - d0) * 100 * tpc,
             v == 3 ? (s + dwa / 1000.0 - d0) * 100 * tpc : sink * tpc / 1.025},
            exp, 2);
        return g;
    }
    if (v == 4) {
        // The final draught is set above the summer draught plus the full FWA. For any dock
        // density of 1000 or more the DWA does not exceed the FWA, so the ship is deeper than dmax
        // and the excess is positive.
        d0 = s + fwa / 1000.0 + rng.stepped(0.02, 0.20, 0.01);
        // The cargo to discharge is the excess over dmax in centimetres times the dock-water TPC.
        // Example: 10.25 m against a dmax of 10.120 m is 13 cm, and 13 x 40 = 520 t.
        const double over = (d0 - dmax) * 100.0 * tpc;
        g.p = {4.0, s, fwa, rho, tpc, d0, 0.0, 0.0};
        g.q = numericQuestion(
            rng, "Loading to the marks in dock water",
            intro + "At the end of loading in dock water of density " + str(rho, 0) +
                " kg/m³ her mean draught is " + str(d0, 2) + " m; TPC in the dock water is " +
                str(tpc, 1) +
                ". How much cargo must be discharged so that she will not be below her summer "
                "mark in salt water? Answer to the nearest tonne.",
            over, 0, " t",
            {(d0 - s) * 100.0 * tpc, (d0 - s + dwa / 1000.0) * 100.0 * tpc,
             (d0 - s - fwa / 1000.0) * 100.0 * tpc},
            lawDock + "Permitted draught = " + str(dmax, 3) + " m; excess = " + str(d0, 2) + " - " +
                str(dmax, 3) + " = " + str((d0 - dmax) * 100.0, 1) +
                " cm; cargo to discharge = " + str((d0 - dmax) * 100.0, 1) + " x " + str(tpc, 1) +
                " = " + str(over, 0) + " t.\nKey words: overloaded, dock water allowance, TPC",
            2);
        return g;
    }
    // form 5: a winter seasonal zone entered on passage
    const double w = s - s / 48.0;
    // Form 5 uses the winter mark, 1/48 of the summer draught below it; a summer draught of 9.60 m
    // gives 9.40 m. The present draught is drawn below that, so both limits below start from a
    // positive margin.
    d0 = w - rng.stepped(0.20, 1.50, 0.01);
    // In form 5 the slot that the other forms use for fuel holds the days before the winter zone
    // is reached. The daily consumption follows, and fuel burnt on the way is days times
    // consumption.
    extra = rng.uniformInt(2, 9);
    cons = rng.uniformInt(20, 70);
    // This limit is the cargo that brings her to the summer mark now, in salt water, so the TPC
    // needs no density correction.
    const double bySummer = (s - d0) * 100.0 * tpc;
    // This limit lets her reach the winter mark on arrival at the zone. Fuel burnt before then is
    // deadweight she may carry at departure. Example: summer draught 9.60 m, winter 9.40 m,
    // present 8.90 m, TPC 40, 5 days at 30 t: bySummer 70 x 40 = 2800 t; byWinter 50 x 40 + 150 =
    // 2150 t.
    const double byWinter = (w - d0) * 100.0 * tpc + extra * cons;
    // Both marks must be respected, so the smaller limit is the answer; in the example above the
    // winter zone governs at 2150 t. The larger limit is among the other values offered.
    const double cargo = std::min(bySummer, byWinter);
    g.p = {5.0, s, fwa, rho, tpc, d0, extra, cons};
    g.q = numericQuestion(
        rng, "Loading to the marks in dock water",
        intro + "She loads in salt water in a summer zone at a present mean draught of " +
            str(d0, 2) + " m, TPC " + str(tpc, 1) + ". After " + str(extra, 0) +
            " days at sea, burning " + str(cons, 0) +
            " t a day, she enters a winter seasonal zone. What is the most cargo she may load? "
            "Answer to the nearest tonne.",
        cargo, 0, " t",
        {std::max(bySummer, byWinter), (w - d0) * 100.0 * tpc, bySummer - extra * cons,
         (w - d0) * 100.0 * tpc - extra * cons},
        "Load Line Convention, Annex I regulation 40 and Annex II: the ship must not be below the "
        "summer mark when she sails, nor below the winter mark (1/48 of the summer draught below "
        "S) when she enters the winter zone. Winter draught = " +
            str(s, 2) + " - " + str(s / 48.0, 3) + " = " + str(w, 3) +
            " m. Limit of the summer mark: (" + str(s, 2) + " - " + str(d0, 2) + ") x 100 x " +
            str(tpc, 1) + " = " + str(bySummer, 0) + " t. Limit of the winter mark: (" + str(w, 3) +
            " - " + str(d0, 2) + ") x 100 x " + str(tpc, 1) + " + " + str(extra, 0) + " x " +
            str(cons, 0) + " = " + str(byWinter, 0) + " t. The smaller governs: " + str(cargo, 0) +
            " t.\nKey words: seasonal zone, winter mark, fuel consumed, cargo "
            "to load",
        2);
    return g;
}

// p: form (0 final aft draught, 1 final forward draught, 2 position keeping the aft draught,
// 3 position keeping the forward draught, 4 weight to bring to even keel, 5 forward hold's
// share for a required trim), LBP m, LCF from AP m, TPC, MCTC t-m/cm, draught F m, draught A m,
// weight t (form 5: total), position from AP m (form 5: forward hold), aft hold from AP m
// (form 5), required final trim by the stern cm (form 5)
Generated finalDraughts(Rng& rng) {
    const int v = rng.uniformInt(0, 5);
    // The length between perpendiculars is drawn first, because the LCF, TPC and MCTC below are
    // all scaled from it. The hydrostatics therefore stay in proportion to the size of the ship.
    const double L = rng.uniformInt(110, 260);
    // The LCF is set at most 8 m aft of midships and rounded to 0.1 m, so it never lies forward of
    // L/2. Forms 4 and 5 rely on this when they place their weights forward of it.
    const double lcf = roundTo(L / 2.0 - rng.stepped(0.0, 8.0, 0.1), 1);
    const double tpc = roundTo(L * rng.stepped(0.18, 0.26, 0.01), 1);
    // MCTC is taken as a fraction of L times TPC and rounded to 0.1. This keeps it in step with
    // both the length and the waterplane.
    const double mctc = roundTo(L * tpc * rng.stepped(0.055, 0.075, 0.001), 1);
    const double f0 = rng.stepped(5.0, 11.0, 0.01);
    // The aft draught always exceeds the forward one, so every form starts trimmed by the stern.
    // Form 4 depends on this for a positive trim to remove.
    const double a0 = f0 + rng.stepped(0.10, 1.60, 0.01);
    const std::string topic = "Final draughts after loading";
    // This shared description states all the hydrostatic data. Every form's question starts from
    // it, so the figures needed for any of the formulas below are always visible to the reader.
    const std::string base = "A ship of LBP " + str(L, 0) + " m floats at draughts F " +
                             str(f0, 2) + " m, A " + str(a0, 2) + " m. LCF is " + str(lcf, 1) +
                             " m forward of the after perpendicular, TPC " + str(tpc, 1) +
                             ", MCTC " + str(mctc, 1) + " t-m/cm. ";
    Generated g;
    if (v <= 1) {
        const double w = rng.uniformInt(10, 200) * 10;
        const double x = roundTo(rng.stepped(0.06, 0.94, 0.01) * L, 1);
        // TPC is in tonnes per centimetre, so w / TPC is the bodily sinkage in centimetres. It is
        // converted to metres only when the draughts are added up.
        const double sink = w / tpc;
        // The change of trim in centimetres is the weight's moment about the LCF over MCTC. It is
        // positive, meaning by the stern, when the weight lies aft of the LCF. Example: 500 t at
        // 30 m from the AP with LCF 72 m and MCTC 200 gives 500 x 42 / 200 = 105 cm by the stern.
        const double t = w * (lcf - x) / mctc;  // change of trim, + by the stern
        // The trim change is shared between the ends in proportion to their distances from the
        // LCF. The aft end gains t x LCF / L and the forward end loses t x (L - LCF) / L, and each
        // also gets the full sinkage. Example: t 40, L 150, LCF 72 gives aft +19.2 cm and forward
        // -20.8 cm.
        const double dA = sink + t * lcf / L, dF = sink - t * (L - lcf) / L;
        // The end changes are in centimetres and the draughts in metres, hence the division by
        // 100.
        const double a1 = a0 + dA / 100.0, f1 = f0 + dF / 100.0;
        g.p = {double(v), L, lcf, tpc, mctc, f0, a0, w, x, 0.0, 0.0};
        const double ans = v == 0 ? a1 : f1;
        const double cur = v == 0 ? a0 : f0;
        // Each of the four other values applies one slip to the chosen end. One shares the trim
        // half and half. One reverses the sign of the trim share. One leaves out the sinkage. One
        // uses the other end's proportion of the trim.
        g.q = numericQuestion(
            rng, topic,
            base + str(w, 0) + " t is loaded " + str(x, 1) +
                " m forward of the after perpendicular. What is the final " +
                (v == 0 ? "aft" : "forward") + " draught? Answer to two decimal places.",
            ans, 2, " m",
            {cur + (sink + (v == 0 ? 1 : -1) * t / 2.0) / 100.0,
             cur + (sink - (v == 0 ? t * lcf / L : -t * (L - lcf) / L)) / 100.0,
             cur + (v == 0 ? t * lcf / L : -t * (L - lcf) / L) / 100.0,
             cur + (sink + (v == 0 ? t * (L - lcf) / L : -t * lcf / L)) / 100.0},
            "Sinkage = w / TPC = " + str(w, 0) + " / " + str(tpc, 1) + " = " + str(sink, 1) +
                " cm. Change of trim = w x (LCF - position) / MCTC = " + str(w, 0) + " x (" +
                str(lcf, 1) + " - " + str(x, 1) + ") / " + str(mctc, 1) + " = " +
                str(std::fabs(t), 1) + " cm by the " + (t >= 0 ? "stern" : "head") +
                ". Shared in proportion to the distances from the LCF: aft " + str(t, 1) + " x " +
                str(lcf, 1) + " / " + str(L, 0) + " = " + str(t * lcf / L, 1) + " cm, forward " +
                str(-t * (L - lcf) / L, 1) + " cm. Final A = " + str(a1, 3) +
                " m, F = " + str(f1, 3) + " m.\nKey words: final draughts, LCF, MCTC, TPC, trim",
            2);
        return g;
    }
    // Forms 2 and 3 ask where to load so that one end's draught does not change. At that end the
    // sinkage must exactly cancel the trim's share.
    if (v <= 3) {
        const double w = rng.uniformInt(10, 100) * 10;
        // Setting w / TPC equal to w x d / MCTC x LCF / L (or x (L - LCF) / L for the forward end)
        // cancels w and gives d = MCTC x L / (TPC x distance). Example: MCTC 200, L 150, TPC 30,
        // LCF 72 gives 30000 / 2160 = 13.89 m.
        const double arm = v == 2 ? mctc * L / (tpc * lcf) : mctc * L / (tpc * (L - lcf));
        // Keeping the aft draught needs trim by the head, so the weight goes forward of the LCF.
        // Keeping the forward draught needs trim by the stern, so it goes aft. With the example
        // above, form 2 gives 72 + 13.89 = 85.9 m from the AP.
        const double x = v == 2 ? lcf + arm : lcf - arm;
        // The weight is stored and quoted, but since it cancels from the equation the answer does
        // not depend on it, as the explanation states.
        g.p = {double(v), L, lcf, tpc, mctc, f0, a0, w, 0.0, 0.0, 0.0};
        const bool aft = v == 2;
        g.q = numericQuestion(
            rng, topic,
            base + "Where must " + str(w, 0) + " t be loaded so that the " +
                (aft ? "aft" : "forward") +
                " draught does not change? Give the distance from the after perpendicular to one "
                "decimal place.",
            x, 1, " m",
            {aft ? lcf + mctc / tpc : lcf - mctc / tpc, aft ? arm : lcf + arm,
             aft ? lcf + mctc * L / (tpc * (L - lcf)) : lcf - mctc * L / (tpc * lcf)},
            "The sinkage w / TPC must be cancelled by the trim's share at that end: w / TPC = w x "
            "d "
            "/ MCTC x " +
                std::string(aft ? "LCF-to-AP" : "LCF-to-FP") + " / L, so d = MCTC x L / (TPC x " +
                (aft ? str(lcf, 1) : str(L - lcf, 1)) + ") = " + str(mctc, 1) + " x " + str(L, 0) +
                " / (" + str(tpc, 1) + " x " + (aft ? str(lcf, 1) : str(L - lcf, 1)) +
                ") = " + str(arm, 2) + " m " + (aft ? "forward" : "aft") + " of the LCF, that is " +
                str(x, 1) +
                " m from the AP; the weight itself does not matter.\nKey words: constant draught, "
                "LCF, MCTC, TPC",
            2);
        return g;
    }
    if (v == 4) {
        // The ballast tank is placed between 70 % and 95 % of L from the AP. The LCF is at or aft
        // of midships, so the tank's lever x - LCF is always positive.
        const double x = roundTo(rng.stepped(0.70, 0.95, 0.01) * L, 1);
        // The initial trim in centimetres is positive because the aft draught was drawn deeper
        // than the forward one.
        const double trim = (a0 - f0) * 100.0;
        // The ballast must produce a trimming moment of trim x MCTC by the head, so its mass is
        // that moment over its lever from the LCF. Example: 80 cm, MCTC 200, lever 120 - 72 = 48 m
        // gives 16000 / 48 = 333 t. The sinkage does not enter, since even keel concerns only the
        // trim.
        const double w = trim * mctc / (x - lcf);
        g.p = {4.0, L, lcf, tpc, mctc, f0, a0, 0.0, x, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            base + "How much ballast must be taken into a tank whose centre is " + str(x, 1) +
                " m forward of the after perpendicular to bring her to even keel? Answer to the "
                "nearest tonne.",
            w, 0, " t",
            {trim * mctc / x, trim * mctc / (x - lcf) / 2.0, trim * mctc / (x - L / 2.0),
             trim * mctc / (L - x)},
            "Trim = " + str(a0, 2) + " - " + str(f0, 2) + " = " + str(trim, 0) +
                " cm by the stern. Lever from the LCF = " + str(x, 1) + " - " + str(lcf, 1) +
                " = " + str(x - lcf, 1) + " m. w = trim x MCTC / lever = " + str(trim, 0) + " x " +
                str(mctc, 1) + " / " + str(x - lcf, 1) + " = " + str(w, 0) +
                " t.\nKey words: even keel, trimming moment, MCTC, LCF",
            2);
        return g;
    }
    // form 5: a total split between a forward and an aft hold for a required final trim
    const double total = rng.uniformInt(20, 300) * 10;
    // No. 1 hold lies forward of 62 % of L and No. 4 aft of 38 % of L. Since the LCF is within 8 m
    // aft of midships and L is at least 110 m, No. 4 is always aft of the LCF and No. 1 forward of
    // it, so both levers are positive.
    const double xf = roundTo(rng.stepped(0.62, 0.85, 0.01) * L, 1);
    const double xa = roundTo(rng.stepped(0.15, 0.38, 0.01) * L, 1);
    const double trim = (a0 - f0) * 100.0;
    // The forward share starts at -1 so that the loop below runs at least once.
    double t1 = 0, wf = -1;
    // Up to 50 attempts draw a required final trim of 0 to 120 cm by the stern. The loop stops at
    // the first trim for which the forward share falls between 5 % and 95 % of the total, so both
    // holds receive a real amount.
    for (int i = 0; i < 50 && (wf < 0.05 * total || wf > 0.95 * total); ++i) {
        t1 = rng.uniformInt(0, 12) * 10;
        // Moments about the LCF: w x (xf - LCF) - (total - w) x (LCF - xa) must equal the trim to
        // remove times MCTC, so w = ((trim - t1) x MCTC + total x (LCF - xa)) / (xf - xa).
        // Example: trim 80, t1 20, MCTC 200, total 1000, LCF 72, xa 40, xf 110 gives 44000 / 70 =
        // 629 t.
        wf = ((trim - t1) * mctc + total * (lcf - xa)) / (xf - xa);
    }
    // When none of the 50 draws gave a share in range, the final trim falls back to even keel. The
    // share is then recomputed with t1 = 0 and used as it comes.
    if (wf < 0.05 * total || wf > 0.95 * total) {
        t1 = 0;
        wf = (trim * mctc + total * (lcf - xa)) / (xf - xa);
    }
    g.p = {5.0, L, lcf, tpc, mctc, f0, a0, total, xf, xa, t1};
    // Zero final trim is worded as an even keel; any other value is stated in centimetres by the
    // stern, matching t1 in the sum.
    const std::string want =
        t1 == 0 ? "on an even keel" : "trimmed " + str(t1, 0) + " cm by the stern";
    // The other values follow common slips. One gives the aft hold's share instead. One adds the
    // final trim instead of subtracting it. One leaves out the total's own moment. One leaves out
    // the trim change.
    g.q = numericQuestion(
        rng, topic,
        base + str(total, 0) + " t of cargo remains to load in No. 1 hold (centre " + str(xf, 1) +
            " m forward of the AP) and No. 4 hold (centre " + str(xa, 1) +
            " m forward of the AP). How much must go into No. 1 hold to finish " + want +
            "? Answer to the nearest tonne.",
        wf, 0, " t",
        {total - wf, ((trim + t1) * mctc + total * (lcf - xa)) / (xf - xa),
         (trim - t1) * mctc / (xf - xa), total * (lcf - xa) / (xf - xa)},
        "Required change of trim = " + str(trim, 0) + " - " + str(t1, 0) + " = " +
            str(trim - t1, 0) + " cm by the head, a moment of " + str((trim - t1) * mctc, 0) +
            " t-m about the LCF. With w in No. 1: w x " + str(xf - lcf, 1) + " - (" +
            str(total, 0) + " - w) x " + str(lcf - xa, 1) + " = " + str((trim - t1) * mctc, 0) +
            ", so w = (" + str((trim - t1) * mctc, 0) + " + " + str(total * (lcf - xa), 0) +
            ") / " + str(xf - xa, 1) + " = " + str(wf, 0) +
            " t.\nKey words: loading plan, final trim, moments about the LCF, MCTC",
        2);
    return g;
}

// ---- transverse stability -------------------------------------------------------------------

// p: form (0 final fluid GM, 1 most deck cargo for a minimum GM, 2 highest Kg of a cargo,
// 3 double-bottom ballast to restore GM, 4 fluid GM with a divided slack tank), displacement t,
// KG m, KM m, a m, b m, c m, d m, e m, minimum GM m. Form 0: a w loaded, b its Kg, c w
// discharged, d its Kg, e FSM t-m. Forms 1-3: a deck Kg (1) or cargo t (2) or DB Kg (3), e FSM.
// Form 4: a tank length, b breadth, c density, d divisions (1, 2 or 3).
Generated gmPlan(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    const std::string topic = "GM for the loading plan, with free surface";
    // The displacement, drawn in hundreds of tonnes, is shared by all five forms. So is KM, which
    // the questions tell the reader to take as fixed for the final condition.
    const double disp = rng.uniformInt(80, 600) * 100;
    const double km = rng.stepped(7.0, 14.0, 0.01);
    Generated g;
    if (v == 0) {
        // Form 0 keeps all its draws in local variables. The do-while below can then redraw every
        // one of them together until the final fluid GM is at least 0.15 m.
        double kg = 0, w1 = 0, k1 = 0, w2 = 0, k2 = 0, fsm = 0, d1 = 0, kg1 = 0;
        do {
            kg = km - rng.stepped(0.4, 2.0, 0.01);
            w1 = rng.uniformInt(10, 400) * 10;
            k1 = rng.stepped(1.0, 16.0, 0.1);
            w2 = rng.uniformInt(5, 150) * 10;
            k2 = rng.stepped(1.0, 12.0, 0.1);
            fsm = rng.uniformInt(20, 300) * 10;
            // The final displacement adds the loaded weight and removes the discharged one. Both
            // the new KG and the free surface correction divide by it, not by the initial
            // displacement.
            d1 = disp + w1 - w2;
            // The new KG comes from moments about the keel. Example: 20000 t at 8.00 m, plus 1000
            // t at 12.0 m, less 500 t at 2.0 m, gives 171000 t-m over 20500 t, that is 8.341 m.
            kg1 = (disp * kg + w1 * k1 - w2 * k2) / d1;
        } while (km - kg1 - fsm / d1 < 0.15);
        // Fluid GM is KM less the solid KG less the free surface correction FSM / final
        // displacement. The loop guarantees this is at least 0.15 m.
        const double gmf = km - kg1 - fsm / d1;
        g.p = {0.0, disp, kg, km, w1, k1, w2, k2, fsm, 0.0};
        // Each of the four other values follows one slip. One ignores the free surface. One adds
        // the discharged weight instead of removing it. One adds the correction instead of
        // subtracting it. One keeps the initial KG.
        g.q = numericQuestion(
            rng, topic,
            "Displacement " + str(disp, 0) + " t, KG " + str(kg, 2) + " m. The plan loads " +
                str(w1, 0) + " t at Kg " + str(k1, 1) + " m and discharges " + str(w2, 0) +
                " t from Kg " + str(k2, 1) + " m. KM for the final displacement is " + str(km, 2) +
                " m and the slack tanks' free surface moments total " + str(fsm, 0) +
                " t-m. What is the final fluid GM? Answer to two decimal places.",
            gmf, 2, " m",
            {km - kg1, km - (disp * kg + w1 * k1 + w2 * k2) / (disp + w1 + w2) - fsm / d1,
             km - kg1 + fsm / d1, km - kg - fsm / d1},
            "Moments: " + str(disp, 0) + " x " + str(kg, 2) + " + " + str(w1, 0) + " x " +
                str(k1, 1) + " - " + str(w2, 0) + " x " + str(k2, 1) + " = " + str(d1 * kg1, 0) +
                " t-m over " + str(d1, 0) + " t: KG = " + str(kg1, 3) +
                " m. Free surface correction = FSM / displacement = " + str(fsm, 0) + " / " +
                str(d1, 0) + " = " + str(fsm / d1, 3) + " m. Fluid GM = " + str(km, 2) + " - " +
                str(kg1, 3) + " - " + str(fsm / d1, 3) + " = " + str(gmf, 2) +
                " m.\nKey words: fluid GM, free surface moment, KG by moments",
            2);
        return g;
    }
    if (v == 4) {
        // KG is set 0.5 to 2 m below KM, so the solid GM is positive before the slack tank's
        // correction is taken off.
        const double kg = km - rng.stepped(0.5, 2.0, 0.01);
        const double l = rng.uniformInt(8, 25), b = rng.uniformInt(8, 24);
        const double rho = rng.pick({0.86, 0.95, 1.000, 1.025});
        const int n = rng.uniformInt(1, 3);
        // The free surface correction for one undivided rectangular tank is l b³ / 12 x ρ /
        // displacement. Example: 10 x 12³ / 12 = 1440, x 1.025 = 1476, / 20000 = 0.0738 m.
        const double fsc1 = l * b * b * b / 12.0 * rho / disp;
        // Dividing the breadth into n equal parts divides each part's b³ by n³, and there are n
        // parts, so the total correction falls by n². A centreline bulkhead (n = 2) leaves a
        // quarter of it, and two bulkheads leave a ninth.
        const double fsc = fsc1 / (n * n);
        g.p = {4.0, disp, kg, km, l, b, rho, double(n), 0.0, 0.0};
        // The table is indexed directly by the number of divisions. Entry 0 is a blank placeholder
        // so that n can be used without subtracting one.
        static constexpr const char* kDiv[] = {"", "undivided", "divided by a centreline bulkhead",
                                               "divided by two longitudinal bulkheads into three "
                                               "equal parts"};
        // The other values each follow one slip: no subdivision taken into account, dividing by n
        // instead of n², ignoring the free surface altogether, or multiplying the reduced
        // correction by 4.
        g.q = numericQuestion(
            rng, topic,
            "Displacement " + str(disp, 0) + " t, KM " + str(km, 2) + " m, KG " + str(kg, 2) +
                " m. A rectangular double-bottom tank " + str(l, 0) + " m long and " + str(b, 0) +
                " m wide, " + kDiv[n] + ", is slack with liquid of density " + str(rho, 3) +
                " t/m³ (every part slack). What is the fluid GM? Answer to two decimal places.",
            km - kg - fsc, 2, " m",
            {km - kg - fsc1, km - kg - fsc1 / n, km - kg, km - kg - fsc * 4.0},
            "Free surface correction = l b³ ρ / (12 x displacement x n²), n being the number of "
            "equal longitudinal divisions: " +
                str(l, 0) + " x " + str(b, 0) + "³ x " + str(rho, 3) + " / (12 x " + str(disp, 0) +
                " x " + std::to_string(n * n) + ") = " + str(fsc, 3) +
                " m. Fluid GM = " + str(km, 2) + " - " + str(kg, 2) + " - " + str(fsc, 3) + " = " +
                str(km - kg - fsc, 2) +
                " m. Each division cuts the free surface effect by the square of their "
                "number.\nKey words: free surface, longitudinal subdivision, fluid GM",
            2);
        return g;
    }
    // Forms 1 to 3 all work to a minimum fluid GM, which gives a ceiling on the fluid KG.
    const double gmin = rng.pick({0.15, 0.20, 0.30, 0.35, 0.50});
    const double lim = km - gmin;  // the highest fluid KG allowed
    double kg = 0, fsm = 0, a = 0, ans = 0;
    // This loop redraws the free surface moments, KG and the form's own quantity until the answer
    // is positive. For form 2 it also requires a stowage height between 1 and 40 m.
    for (;;) {
        fsm = rng.uniformInt(10, 200) * 10;
        if (v == 3) {
            // In form 3 the fluid KG (KG + FSM / displacement) is set 0.05 to 0.40 m above the
            // limit, so the GM is short of the minimum and ballast is needed to restore it.
            kg = lim - fsm / disp + rng.stepped(0.05, 0.40, 0.01);
            a = rng.stepped(0.6, 1.2, 0.05);
            // Setting (disp x KG + FSM + w x a) / (disp + w) equal to the limit gives w = (disp x
            // KG + FSM - disp x limit) / (limit - a). Example: 20000 t, KG 8.30, FSM 2000, limit
            // 8.20, tank Kg 1.0 gives 4000 / 7.2 = 556 t. The FSM stays fixed because the new tank
            // is pressed up.
            ans = (disp * kg + fsm - disp * lim) / (lim - a);
        } else {
            // Forms 1 and 2 start with the fluid KG 0.10 to 1.20 m below the limit, leaving a
            // margin for the cargo to use up.
            kg = lim - fsm / disp - rng.stepped(0.10, 1.20, 0.01);
            if (v == 1) {
                // The deck cargo's Kg is drawn 2 to 12 m above the KG limit, so the divisor a -
                // limit below is positive and the cargo raises G.
                a = rng.stepped(lim + 2.0, lim + 12.0, 0.1);
                // Solving (disp x KG + FSM + w x a) / (disp + w) = limit gives w = (disp x (limit
                // - KG) - FSM) / (a - limit). Example: 20000 t, KG 7.60, FSM 2000, limit 8.20, Kg
                // 14.2 gives 10000 / 6 = 1667 t.
                ans = (disp * (lim - kg) - fsm) / (a - lim);
            } else {
                a = rng.uniformInt(5, 300) * 10;
                // For a fixed tonnage a, the highest Kg is ((disp + a) x limit - disp x KG - FSM)
                // / a. Example: 20000 t, KG 7.60, FSM 2000, limit 8.20, 1000 t gives (172200 -
                // 154000) / 1000 = 18.2 m.
                ans = ((disp + a) * lim - disp * kg - fsm) / a;
            }
        }
        if (ans > 0 && (v != 2 || (ans > 1.0 && ans < 40.0)))
            break;
    }
    // The stored KG, FSM and a are the ones from the draw that ended the loop, so they match the
    // answer.
    g.p = {double(v), disp, kg, km, a, 0.0, 0.0, 0.0, fsm, gmin};
    const std::string data = "Displacement " + str(disp, 0) + " t, KG " + str(kg, 2) + " m, KM " +
                             str(km, 2) + " m (take it as constant), free surface moments " +
                             str(fsm, 0) + " t-m. ";
    const std::string need = "a fluid GM of at least " + str(gmin, 2) + " m";
    // This states the KG ceiling that all three remaining forms solve against, shown with the
    // drawn KM and minimum GM.
    const std::string common = "The fluid KG may not exceed KM - GM = " + str(km, 2) + " - " +
                               str(gmin, 2) + " = " + str(lim, 2) + " m. ";
    if (v == 1) {
        // The other values follow slips: ignoring the FSM, measuring the lever from KG instead of
        // from the limit, or dividing by the Kg itself.
        g.q = numericQuestion(
            rng, topic,
            data + "What is the most deck cargo that can be loaded at Kg " + str(a, 1) +
                " m keeping " + need + "? Answer to the nearest tonne.",
            ans, 0, " t",
            {disp * (lim - kg) / (a - lim), (disp * (lim - kg) - fsm) / (a - kg),
             (disp * (lim - kg) - fsm) / a},
            common + "(" + str(disp, 0) + " x " + str(kg, 2) + " + " + str(fsm, 0) + " + w x " +
                str(a, 1) + ") / (" + str(disp, 0) + " + w) = " + str(lim, 2) + " gives w = (" +
                str(disp, 0) + " x (" + str(lim, 2) + " - " + str(kg, 2) + ") - " + str(fsm, 0) +
                ") / (" + str(a, 1) + " - " + str(lim, 2) + ") = " + str(ans, 0) +
                " t.\nKey words: deck cargo, minimum GM, free surface, KG limit",
            2);
    } else if (v == 2) {
        // The other values follow slips: dropping the FSM, using KM instead of the limit, or
        // adding KG to the deck cargo result.
        g.q = numericQuestion(
            rng, topic,
            data + "What is the highest Kg at which " + str(a, 0) +
                " t of cargo can be stowed "
                "keeping " +
                need + "? Answer to two decimal places.",
            ans, 2, " m",
            {((disp + a) * lim - disp * kg) / a, ((disp + a) * km - disp * kg - fsm) / a,
             (disp * (lim - kg) - fsm) / a + kg},
            common + "(" + str(disp, 0) + " x " + str(kg, 2) + " + " + str(fsm, 0) + " + " +
                str(a, 0) + " x Kg) / " + str(disp + a, 0) + " = " + str(lim, 2) + " gives Kg = (" +
                str(disp + a, 0) + " x " + str(lim, 2) + " - " + str(disp * kg + fsm, 0) + ") / " +
                str(a, 0) + " = " + str(ans, 2) +
                " m.\nKey words: maximum KG, minimum GM, free surface, stowage",
            2);
    } else {
        // The other values follow slips: leaving out the FSM, dividing by the limit alone, or
        // measuring the tank's lever from KM instead of from the limit.
        g.q = numericQuestion(
            rng, topic,
            data + "How much water ballast must be run into an empty double-bottom tank (Kg " +
                str(a, 2) + " m, to be pressed up) to restore " + need +
                "? Answer to the nearest tonne.",
            ans, 0, " t",
            {(disp * kg - disp * lim) / (lim - a), (disp * kg + fsm - disp * lim) / lim,
             (disp * kg + fsm - disp * lim) / (km - a)},
            common + "Fluid KG now = " + str(kg, 2) + " + " + str(fsm, 0) + " / " + str(disp, 0) +
                " = " + str(kg + fsm / disp, 3) + " m. (" + str(disp, 0) + " x " + str(kg, 2) +
                " + " + str(fsm, 0) + " + w x " + str(a, 2) + ") / (" + str(disp, 0) +
                " + w) = " + str(lim, 2) + " gives w = " + str(disp * kg + fsm - disp * lim, 0) +
                " / (" + str(lim, 2) + " - " + str(a, 2) + ") = " + str(ans, 0) +
                " t. A pressed-up tank adds no free surface.\nKey words: ballast, restore GM, "
                "double bottom, free surface",
            2);
    }
    return g;
}

// p: form (0 GZ = KN - KG sin, 1 the same with free surface, 2 highest KG for GZ 0.20 m at
// 30°, 3 wall-sided formula, 4 GZ with a list), angle °, KN m (form 3: GM), KG m (form 3: BM),
// FSM t-m (form 1), displacement t (form 1), GG' m (form 4)
Generated gzFromKn(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    const std::string topic = "Righting levers from KN values";
    Generated g;
    // Form 3 needs only GM, BM and a small angle. It is handled first and returns before KN and KG
    // are drawn for the other forms.
    if (v == 3) {
        const double th = rng.pick({5.0, 8.0, 10.0, 12.0, 15.0, 20.0});
        const double gm = rng.stepped(0.15, 1.8, 0.01), bm = rng.stepped(2.0, 9.0, 0.01);
        // Wall-sided formula: GZ = sin θ (GM + ½ BM tan² θ). Example: θ 10°, GM 0.50, BM 4.0: tan²
        // = 0.0311, so 0.5 + 0.0622 = 0.5622, and x 0.1736 = 0.0976 m.
        const double gz = std::sin(rad(th)) * (gm + bm / 2.0 * std::pow(std::tan(rad(th)), 2));
        // In form 3 the KN and KG slots of g.p hold GM and BM, as the parameter note above says.
        g.p = {3.0, th, gm, bm, 0.0, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "A box-shaped vessel has GM " + str(gm, 2) + " m and BM " + str(bm, 2) +
                " m. Using the wall-sided formula, what is her GZ at " + str(th, 0) +
                "° of heel? Answer to three decimal places.",
            gz, 3, " m",
            {gm * std::sin(rad(th)), std::sin(rad(th)) * (gm + bm * std::pow(std::tan(rad(th)), 2)),
             std::tan(rad(th)) * (gm + bm / 2.0 * std::pow(std::tan(rad(th)), 2))},
            "Wall-sided formula (valid while the deck edge is not immersed and the bilge not "
            "emerged): GZ = sin θ (GM + ½ BM tan² θ) = " +
                str(std::sin(rad(th)), 4) + " x (" + str(gm, 2) + " + 0.5 x " + str(bm, 2) + " x " +
                str(std::pow(std::tan(rad(th)), 2), 4) + ") = " + str(gz, 3) +
                " m.\nKey words: wall-sided formula, GZ, BM, large angle stability",
            2);
        return g;
    }
    // Form 2 is tied to 30° because the IS Code's 0.20 m criterion is set at that angle; the other
    // forms pick from the listed angles.
    const double th = v == 2 ? 30.0 : rng.pick({15.0, 20.0, 30.0, 40.0, 50.0, 60.0});
    const double kg = rng.stepped(6.0, 12.0, 0.01);
    // KN is built as KG sin θ plus a margin of 0.25 to 1.40 m and rounded to two decimals, as a
    // cross-curve reading would be. The plain GZ is therefore positive before any free surface or
    // list reduces it.
    const double kn = roundTo(kg * std::sin(rad(th)) + rng.stepped(0.25, 1.40, 0.01), 2);
    if (v == 0) {
        // GZ = KN - KG sin θ. Example: KN 4.80 m, KG 8.00 m at 30° gives 4.80 - 4.00 = 0.80 m.
        const double gz = kn - kg * std::sin(rad(th));
        g.p = {0.0, th, kn, kg, 0.0, 0.0, 0.0};
        g.q = numericQuestion(rng, topic,
                              "From the cross curves, KN at " + str(th, 0) + "° is " + str(kn, 2) +
                                  " m for the ship's displacement. KG is " + str(kg, 2) +
                                  " m. What is GZ at that angle? Answer to two decimal places.",
                              gz, 2, " m",
                              {kn - kg * std::cos(rad(th)), kn - kg * std::tan(rad(th)), kn - kg},
                              "GZ = KN - KG sin θ = " + str(kn, 2) + " - " + str(kg, 2) + " x " +
                                  str(std::sin(rad(th)), 4) + " = " + str(gz, 2) +
                                  " m.\nKey words: cross curves, KN, GZ = KN - KG sin θ",
                              1);
        return g;
    }
    if (v == 1) {
        const double disp = rng.uniformInt(100, 600) * 100;
        const double fsm = rng.uniformInt(20, 400) * 10;
        // The free surface is applied as a virtual rise of G by FSM / displacement, and this fluid
        // KG then replaces the solid KG in KN - KG sin θ.
        const double kgf = kg + fsm / disp;
        const double gz = kn - kgf * std::sin(rad(th));
        // When the fluid GZ is 0.02 m or less the whole template starts over with fresh draws. The
        // new draw may land on a different form.
        if (gz <= 0.02)
            return gzFromKn(rng);
        g.p = {1.0, th, kn, kg, fsm, disp, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "Displacement " + str(disp, 0) + " t, solid KG " + str(kg, 2) +
                " m, free surface moments " + str(fsm, 0) + " t-m. KN at " + str(th, 0) + "° is " +
                str(kn, 2) + " m. What is the fluid GZ at " + str(th, 0) +
                "°? Answer to two decimal places.",
            gz, 2, " m",
            {kn - kg * std::sin(rad(th)), kn - kgf * std::cos(rad(th)),
             kn - kg * std::sin(rad(th)) - fsm / disp},
            "Fluid KG = " + str(kg, 2) + " + " + str(fsm, 0) + " / " + str(disp, 0) + " = " +
                str(kgf, 3) + " m. GZ = KN - KG sin θ = " + str(kn, 2) + " - " + str(kgf, 3) +
                " x " + str(std::sin(rad(th)), 4) + " = " + str(gz, 2) +
                " m.\nKey words: fluid KG, free surface, GZ = KN - KG sin θ",
            2);
        return g;
    }
    if (v == 2) {
        // KN - KG sin 30° ≥ 0.20 with sin 30° = 0.5 gives KG ≤ (KN - 0.20) / 0.5. Example: KN 5.30
        // m gives 10.20 m.
        const double kgmax = (kn - 0.20) / 0.5;
        // Form 2 stores only its angle and KN, since the answer depends on nothing else.
        g.p = {2.0, 30.0, kn, 0.0, 0.0, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "KN at 30° is " + str(kn, 2) +
                " m for the ship's final displacement. What is the highest fluid KG that still "
                "gives the righting lever the IS Code 2008 requires at 30°? Answer to two decimal "
                "places.",
            kgmax, 2, " m", {(kn - 0.20) / std::cos(rad(30.0)), kn / 0.5, (kn - 0.15) / 0.5},
            "IS Code 2008, Part A, 2.2.2: GZ at least 0.20 m at an angle of heel of 30° or more. "
            "KN - KG sin 30° >= 0.20 gives KG <= (" +
                str(kn, 2) + " - 0.20) / 0.5 = " + str(kgmax, 2) +
                " m.\nKey words: IS Code, GZ at 30 degrees, maximum KG",
            2);
        return g;
    }
    // This is the transverse shift of G that causes the list; it is stored in the last slot of
    // g.p.
    const double gg1 = rng.stepped(0.05, 0.40, 0.01);
    // Heeling toward the side G has moved to loses GG' cos θ from the lever. Example: KN 5.00, KG
    // 8.00 at 30° and GG' 0.20 gives 5.00 - 4.00 - 0.173 = 0.83 m.
    const double gz = kn - kg * std::sin(rad(th)) - gg1 * std::cos(rad(th));
    // A lever of 0.02 m or less after the list starts the template over, as in the free surface
    // form.
    if (gz <= 0.02)
        return gzFromKn(rng);
    g.p = {4.0, th, kn, kg, 0.0, 0.0, gg1};
    g.q = numericQuestion(
        rng, topic,
        "KN at " + str(th, 0) + "° is " + str(kn, 2) + " m, KG " + str(kg, 2) + " m, and G lies " +
            str(gg1, 2) +
            " m off the centreline to port, so that the ship lists to port. What is GZ when she "
            "heels " +
            str(th, 0) + "° to port? Answer to two decimal places.",
        gz, 2, " m",
        {kn - kg * std::sin(rad(th)) + gg1 * std::cos(rad(th)),
         kn - kg * std::sin(rad(th)) - gg1 * std::sin(rad(th)), kn - kg * std::sin(rad(th))},
        "Heeling towards the side G has moved to, the lever is reduced by GG' cos θ: GZ = KN - "
        "KG sin θ - GG' cos θ = " +
            str(kn, 2) + " - " + str(kg, 2) + " x " + str(std::sin(rad(th)), 4) + " - " +
            str(gg1, 2) + " x " + str(std::cos(rad(th)), 4) + " = " + str(gz, 2) +
            " m.\nKey words: list, transverse shift of G, GZ = KN - KG sin θ - GG' cos θ",
        2);
    return g;
}

// p: form (0 area 0-30°, 1 area 0-40°, 2 area 30-40°, 3 margin of the area 0-30° over 0.055),
// wording (0, 1), GZ at 10°, 20°, 30°, 40° (m)
Generated isCodeAreas(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // The wording choice changes only the opening sentence of the data. It is stored in g.p so the
    // same question can be rebuilt.
    const int w = rng.uniformInt(0, 1);
    // The GZ values form a rising curve: 20° is 1.6 to 2.3 times 10°, 30° is 1.15 to 1.7 times
    // 20°, and 40° is 0.85 to 1.30 times 30°. The curve can therefore still rise, or start to
    // fall, after 30°.
    const double y1 = rng.stepped(0.04, 0.30, 0.01);
    const double y2 = roundTo(y1 * rng.stepped(1.6, 2.3, 0.01), 2);
    const double y3 = roundTo(y2 * rng.stepped(1.15, 1.7, 0.01), 2);
    const double y4 = roundTo(y3 * rng.stepped(0.85, 1.30, 0.01), 2);
    // The ordinates are 10° apart and the areas are wanted in metre-radians, so the interval
    // enters the rules in radians.
    const double h = rad(10.0);
    // Simpson's 3/8 rule over 0, 10, 20 and 30° uses multipliers 1, 3, 3, 1, and the 0° ordinate
    // is zero. Example: 0.10, 0.20 and 0.30 m give 3 x 0.1745 / 8 x (0.3 + 0.6 + 0.3) = 0.0785
    // m-rad.
    const double a30 = 3.0 * h / 8.0 * (3 * y1 + 3 * y2 + y3);
    // Simpson's first rule over five ordinates uses multipliers 1, 4, 2, 4, 1. Example: 0.10,
    // 0.20, 0.30 and 0.35 m give 0.1745 / 3 x 2.35 = 0.1367 m-rad.
    const double a40 = h / 3.0 * (4 * y1 + 2 * y2 + 4 * y3 + y4);
    // The 30 to 40° area is taken as the difference of the two results, as the rule text tells the
    // reader to do. No separate rule is applied over that interval.
    const double a3040 = a40 - a30;
    const std::string data =
        (w == 0 ? std::string("A ship's righting levers in her departure condition are")
                : std::string("From the cross curves and the fluid KG, the GZ values are")) +
        ": 0° 0.00 m, 10° " + str(y1, 2) + " m, 20° " + str(y2, 2) + " m, 30° " + str(y3, 2) +
        " m, 40° " + str(y4, 2) + " m. ";
    const std::string rule =
        "Use Simpson's 3/8 rule for 0-30°, Simpson's first rule for 0-40° and the difference for "
        "30-40°, with the 10° interval in radians (0.1745). ";
    const std::string sums =
        "0-30°: 3 x 0.1745 / 8 x (0 + 3 x " + str(y1, 2) + " + 3 x " + str(y2, 2) + " + " +
        str(y3, 2) + ") = " + str(a30, 4) + " m-rad; 0-40°: 0.1745 / 3 x (0 + 4 x " + str(y1, 2) +
        " + 2 x " + str(y2, 2) + " + 4 x " + str(y3, 2) + " + " + str(y4, 2) +
        ") = " + str(a40, 4) + " m-rad; 30-40° = " + str(a3040, 4) + " m-rad. ";
    const std::string law =
        "IS Code 2008, Part A, 2.2.1: at least 0.055 m-rad up to 30°, 0.09 m-rad up to 40° (or "
        "the angle of flooding if less) and 0.03 m-rad between 30° and 40°.";
    const std::string kw = "\nKey words: IS Code 2008, area under the GZ curve, Simpson's rules";
    Generated g;
    g.p = {double(v), double(w), y1, y2, y3, y4};
    const std::string topic = "Areas under the GZ curve against the IS Code";
    if (v == 0) {
        // The other values follow slips: using Simpson's first rule over three intervals, leaving
        // out the 3 multipliers, or giving the 30° ordinate a multiplier of 3.
        g.q = numericQuestion(rng, topic,
                              data + rule +
                                  "What is the area under the curve up to 30°? Answer in "
                                  "metre-radians to three decimal places.",
                              a30, 3, " m-rad",
                              {h / 3.0 * (4 * y1 + 2 * y2 + y3), 3.0 * h / 8.0 * (y1 + y2 + y3),
                               3.0 * h / 8.0 * (3 * y1 + 3 * y2 + 3 * y3)},
                              sums + law + kw, 2);
    } else if (v == 1) {
        // The other values follow misplaced Simpson multipliers: all ones and twos, multipliers
        // swapped, or 4 on the end ordinate.
        g.q = numericQuestion(
            rng, topic,
            data + rule +
                "What is the area under the curve up to 40°? Answer in "
                "metre-radians to three decimal places.",
            a40, 3, " m-rad",
            {h / 3.0 * (y1 + 2 * y2 + y3 + y4), h / 3.0 * (2 * y1 + 4 * y2 + 2 * y3 + y4),
             h / 3.0 * (4 * y1 + 2 * y2 + 4 * y3 + 4 * y4)},
            sums + law + kw, 2);
    } else if (v == 2) {
        // The other values are the 0 to 30° area, the 0 to 40° area, and a difference taken with
        // the 3/8 multipliers left out.
        g.q = numericQuestion(rng, topic,
                              data + rule +
                                  "What is the area under the curve between 30° and 40°? Answer "
                                  "in metre-radians to three decimal places.",
                              a3040, 3, " m-rad", {a30, a40, a40 - 3.0 * h / 8.0 * (y1 + y2 + y3)},
                              sums + law + kw, 2);
    } else {
        // The answer is signed: positive when the 0 to 30° area exceeds 0.055 m-rad, negative when
        // it falls short. The other values compare with the wrong criterion or reverse the sign.
        g.q =
            numericQuestion(rng, topic,
                            data + rule +
                                "By how much does the area up to 30° exceed (+) or fall short of "
                                "(-) the IS Code minimum? Answer in metre-radians to three "
                                "decimal places.",
                            a30 - 0.055, 3, " m-rad",
                            {a30 - 0.09, a30 - 0.03, a40 - 0.055, 0.055 - a30}, sums + law + kw, 2);
    }
    return g;
}

// p: form (0 ballast to transfer to upright, 1 starboard share of cargo to finish upright,
// 2 list after loading, 3 angle of loll, 4 list with a weight on the derrick, 5 greatest
// outreach for a list limit), displacement t, GM m (form 3: negative GM; forms 4-5: KG m),
// a, b, c, d, e. Form 0: a list ° (port), b distance between tank centres m. Form 1: a list °
// (port), b cargo t, c port distance m, d starboard distance m. Form 2: a w1 t at b m to
// starboard, c w2 t at d m to port (displacement and GM final). Form 3: a BM m. Forms 4-5:
// a KM m, b lift t, c derrick head above keel m, d outreach m (form 5: list limit °).
Generated listCorrection(Rng& rng) {
    const int v = rng.uniformInt(0, 5);
    const std::string topic = "Correcting and limiting a list";
    // Displacement and GM are shared by forms 0 to 3. Forms 4 and 5 draw their own KG and KM
    // further down and use only the displacement from here.
    const double disp = rng.uniformInt(60, 500) * 100;
    const double gm = rng.stepped(0.30, 2.20, 0.01);
    Generated g;
    if (v == 0) {
        const double th = rng.stepped(1.0, 8.0, 0.5), d = rng.stepped(8.0, 30.0, 0.5);
        // The listing moment is displacement x GM x tan θ, and moving w tonnes through d metres
        // must cancel it. Example: 20000 t, GM 1.00 and a 4° list (tan 0.0699) give 1399 t-m, / 20
        // m = 70 t. GM stays unchanged because the ballast stays at the same height.
        const double w = disp * gm * std::tan(rad(th)) / d;
        g.p = {0.0, disp, gm, th, d, 0.0, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "A ship of displacement " + str(disp, 0) + " t, GM " + str(gm, 2) + " m, lists " +
                str(th, 1) +
                "° to port. Ballast is to be transferred from a port to a "
                "starboard wing tank, their centres " +
                str(d, 1) +
                " m apart. How much must be transferred to bring her upright? Answer "
                "to the nearest tonne.",
            w, 0, " t", {2.0 * w, w / 2.0, disp * std::tan(rad(th)) / d},
            "Listing moment = displacement x GM x tan θ = " + str(disp, 0) + " x " + str(gm, 2) +
                " x " + str(std::tan(rad(th)), 4) + " = " + str(w * d, 0) +
                " t-m; moving w t through " + str(d, 1) + " m gives w x " + str(d, 1) +
                ", so w = " + str(w, 0) +
                " t (GM unchanged: the ballast stays at the same height).\nKey words: list, "
                "ballast transfer, listing moment",
            2);
        return g;
    }
    if (v == 1) {
        const double th = rng.stepped(1.0, 5.0, 0.5);
        const double pd = rng.stepped(4.0, 12.0, 0.5), sd = rng.stepped(4.0, 12.0, 0.5);
        // This is the listing moment to port that the remaining cargo must cancel.
        const double m = disp * gm * std::tan(rad(th));
        double tot = rng.uniformInt(20, 200) * 10;
        // When the starboard share would exceed 95 % of the remaining cargo, the total is raised
        // to m / (0.95 (pd + sd) - pd) plus 50 t, rounded up to tens. The divisor is positive for
        // these distances, and the port stowage then still gets a real share.
        if (tot * pd + m > 0.95 * tot * (pd + sd))
            tot = std::ceil((m / (0.95 * (pd + sd) - pd) + 50.0) / 10.0) * 10.0;
        // Taking moments about the centreline, x x sd = (tot - x) x pd + m, so x = (m + tot x pd)
        // / (pd + sd). Example: m 1400, 500 t, pd 8, sd 10 gives 5400 / 18 = 300 t to starboard
        // and 200 t to port.
        const double ws = (m + tot * pd) / (pd + sd);
        g.p = {1.0, disp, gm, th, tot, pd, sd, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "A ship of displacement " + str(disp, 0) + " t, GM " + str(gm, 2) + " m, lists " +
                str(th, 1) + "° to port. " + str(tot, 0) +
                " t of cargo remains to load in a 'tween deck, the port stowage centred " +
                str(pd, 1) + " m and the starboard stowage " + str(sd, 1) +
                " m from the centreline. How much must go to starboard so that she finishes "
                "upright? Neglect the change of GM; answer to the nearest tonne.",
            ws, 0, " t", {tot - ws, tot / 2.0, (m + tot * sd) / (pd + sd)},
            "Listing moment to port = displacement x GM x tan θ = " + str(m, 0) +
                " t-m. With x to starboard: x x " + str(sd, 1) + " = (" + str(tot, 0) + " - x) x " +
                str(pd, 1) + " + " + str(m, 0) + ", so x = (" + str(m, 0) + " + " +
                str(tot * pd, 0) + ") / " + str(pd + sd, 1) + " = " + str(ws, 0) + " t, and " +
                str(tot - ws, 0) +
                " t to port.\nKey words: loading to finish upright, listing moment, transverse "
                "moments",
            2);
        return g;
    }
    if (v == 2) {
        const double w1 = rng.uniformInt(5, 100) * 10, d1 = rng.stepped(2.0, 14.0, 0.5);
        const double w2 = rng.uniformInt(5, 100) * 10, d2 = rng.stepped(2.0, 14.0, 0.5);
        // A positive net moment means the starboard load dominates and the ship lists to
        // starboard.
        const double mom = w1 * d1 - w2 * d2;
        // A net moment under 200 t-m starts the template over, so the list is not too small to
        // read at one decimal.
        if (std::fabs(mom) < 200.0)
            return listCorrection(rng);
        // tan θ = GG' / GM with GG' = |moment| / displacement. Example: 3000 - 1200 = 1800 t-m,
        // 20000 t and GM 1.00 give tan 0.09, so 5.1°.
        const double th = degOf(std::atan(std::fabs(mom) / (disp * gm)));
        // Lists outside 0.3 to 15° are redrawn, keeping the small-angle tan θ working appropriate.
        if (th < 0.3 || th > 15.0)
            return listCorrection(rng);
        const std::string side = mom > 0 ? "starboard" : "port";
        const std::string other = mom > 0 ? "port" : "starboard";
        // Each option is an angle to one decimal with its side, so the correct answer and the
        // other options share one format.
        auto text = [](double a, const std::string& s) { return fixed(a, 1) + "° to " + s; };
        g.p = {2.0, disp, gm, w1, d1, w2, d2, 0.0};
        std::vector<std::string> cands;
        // Each pair is a candidate angle and its side. The candidates are the right magnitude on
        // the wrong side, adding the two moments, dividing by the displacement less both weights,
        // leaving out GM, and multiples or offsets of the answer.
        for (auto [x, sd2] : {std::pair{th, other},
                              {degOf(std::atan((w1 * d1 + w2 * d2) / (disp * gm))), side},
                              {degOf(std::atan(std::fabs(mom) / ((disp - w1 - w2) * gm))), side},
                              {degOf(std::atan(std::fabs(mom) / disp)), side},
                              {th * 2.0, side},
                              {th / 2.0, side},
                              {th * 2.0, other},
                              {th * 3.0, side},
                              {th + 1.0, other}}) {
            // A candidate is kept when it names the other side, or when its rounded angle differs
            // from the answer's by more than 0.35°. No option can therefore read the same as the
            // correct answer.
            if (sd2 != side || std::fabs(roundTo(x, 1) - roundTo(th, 1)) > 0.35)
                cands.push_back(text(x, sd2));
        }
        g.q =
            makeQuestion(rng, topic,
                         "A ship loads " + str(w1, 0) + " t with its centre " + str(d1, 1) +
                             " m to starboard of the centreline and " + str(w2, 0) + " t centred " +
                             str(d2, 1) + " m to port. After loading her displacement is " +
                             str(disp, 0) + " t and her fluid GM " + str(gm, 2) +
                             " m. What is the resulting list? Answer to one decimal place.",
                         text(th, side), cands,
                         "Net transverse moment = " + str(w1, 0) + " x " + str(d1, 1) + " - " +
                             str(w2, 0) + " x " + str(d2, 1) + " = " + str(mom, 0) + " t-m (" +
                             side + "). GG' = " + str(std::fabs(mom), 0) + " / " + str(disp, 0) +
                             " = " + str(std::fabs(mom) / disp, 3) + " m; tan θ = GG' / GM = " +
                             str(std::fabs(mom) / disp / gm, 4) + ", list " + str(th, 1) + "° to " +
                             side + ".\nKey words: list, transverse moments, tan θ = GG' / GM",
                         2);
        return g;
    }
    if (v == 3) {
        // ng is the size of the negative GM, drawn as a positive number; its sign is applied where
        // it is stored and described.
        const double ng = rng.stepped(0.02, 0.30, 0.01), bm = rng.stepped(2.0, 8.0, 0.1);
        // With GM = -ng, the wall-sided GZ vanishes where ng = ½ BM tan² θ, so tan θ = √(2 ng /
        // BM). Example: ng 0.10 m, BM 5.0 m gives √0.04 = 0.2, so 11.3°.
        const double th = degOf(std::atan(std::sqrt(2.0 * ng / bm)));
        // The GM slot stores the negative value, and BM takes the next slot, as the parameter note
        // above says.
        g.p = {3.0, disp, -ng, bm, 0.0, 0.0, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "A box-shaped barge has an initial GM of -" + str(ng, 2) + " m and BM " + str(bm, 1) +
                " m. At what angle of loll will she lie? Answer to one decimal place.",
            th, 1, "°",
            {degOf(std::atan(std::sqrt(ng / bm))), degOf(std::atan(2.0 * ng / bm)),
             degOf(std::sqrt(2.0 * ng / bm)) * 0.5},
            "From the wall-sided formula, GZ = 0 at tan θ = √(2 GM / BM) for a negative GM: "
            "√(2 x " +
                str(ng, 2) + " / " + str(bm, 1) + ") = " + str(std::sqrt(2.0 * ng / bm), 4) +
                ", θ = " + str(th, 1) +
                "°. The cure is to lower G (fill low tanks on the high side first only if "
                "the free surface is small, or remove top weight), never to counter-ballast "
                "as for a list.\nKey words: angle of loll, negative GM, wall-sided formula",
            2);
        return g;
    }
    const double kg = rng.stepped(6.0, 11.0, 0.01);
    // KM is set 0.8 to 2.5 m above KG, so the ship starts stable before the lift raises G.
    const double km = kg + rng.stepped(0.8, 2.5, 0.01);
    const double lift = rng.uniformInt(4, 40) * 5;
    // The derrick head is drawn 12 to 30 m above KG; the suspended package acts from there, not
    // from its own position.
    const double head = kg + rng.stepped(12.0, 30.0, 0.5);
    // KG with the package hanging comes from moments about the keel, with the package at the
    // derrick head. Example: 20000 t at 8.00 m plus 100 t at 28.0 m gives 162800 / 20100 = 8.100
    // m.
    const double kg1 = (disp * kg + lift * head) / (disp + lift);
    const double gm1 = km - kg1;
    // A GM under 0.2 m with the package hanging starts the template over.
    if (gm1 < 0.2)
        return listCorrection(rng);
    const std::string data = "A ship of displacement " + str(disp, 0) + " t, KG " + str(kg, 2) +
                             " m, KM " + str(km, 2) + " m, lifts a " + str(lift, 0) +
                             " t package from the quay with her own heavy derrick, whose head is " +
                             str(head, 1) + " m above the keel. ";
    const std::string working = "The suspended weight acts at the derrick head: KG = (" +
                                str(disp, 0) + " x " + str(kg, 2) + " + " + str(lift, 0) + " x " +
                                str(head, 1) + ") / " + str(disp + lift, 0) + " = " + str(kg1, 3) +
                                " m; GM = " + str(km, 2) + " - " + str(kg1, 3) + " = " +
                                str(gm1, 3) + " m. ";
    if (v == 4) {
        const double out = rng.stepped(8.0, 25.0, 0.5);
        // tan θ = w x d / ((W + w) x GM), where GM is the one with the package at the derrick
        // head. Example: 100 t at 15 m, 20100 t and GM 0.90 give 1500 / 18100 = 0.0829, so 4.7°.
        const double th = degOf(std::atan(lift * out / ((disp + lift) * gm1)));
        g.p = {4.0, disp, kg, km, lift, head, out, 0.0};
        // The other values follow slips: using the GM before the lift, or the displacement without
        // the package.
        g.q = numericQuestion(
            rng, topic,
            data +
                "What is the list when the package is lifted clear with the derrick at an "
                "outreach of " +
                str(out, 1) + " m from the centreline? Answer to one decimal place.",
            th, 1, "°",
            {degOf(std::atan(lift * out / ((disp + lift) * (km - kg)))),
             degOf(std::atan(lift * out / (disp * gm1)))},
            working + "tan θ = w x d / (W x GM) = " + str(lift, 0) + " x " + str(out, 1) + " / (" +
                str(disp + lift, 0) + " x " + str(gm1, 3) + ") = " + str(std::tan(rad(th)), 4) +
                ", list " + str(th, 1) +
                "°.\nKey words: heavy lift, derrick head, suspended weight, list",
            2);
        return g;
    }
    const double lim = rng.pick({3.0, 4.0, 5.0, 6.0, 7.0});
    // The list formula is inverted: d = tan θ x (W + w) x GM / w. Example: a 5° limit (tan
    // 0.0875), 20100 t, GM 0.90 and 100 t give about 15.8 m.
    const double out = std::tan(rad(lim)) * (disp + lift) * gm1 / lift;
    g.p = {5.0, disp, kg, km, lift, head, lim, 0.0};
    g.q = numericQuestion(
        rng, topic,
        data + "The list must not exceed " + str(lim, 0) +
            "°. What is the greatest outreach from the centreline at which the package may be "
            "landed? Answer to one decimal place.",
        out, 1, " m",
        {std::tan(rad(lim)) * (disp + lift) * (km - kg) / lift,
         std::tan(rad(lim)) * disp * gm1 / lift},
        working + "d = tan θ x W x GM / w = " + str(std::tan(rad(lim)), 4) + " x " +
            str(disp + lift, 0) + " x " + str(gm1, 3) + " / " + str(lift, 0) + " = " + str(out, 1) +
            " m.\nKey words: heavy lift, list limit, outreach, suspended weight",
        2);
    return g;
}

// p: form (0 period from GM, 1 GM from a timed roll, 2 period after a change of GM, 3 least GM
// for a longest period), B m, draught m, waterline length m, GM m (form 1: period s; form 2:
// new GM m), period s (forms 2-3)
Generated rollingPeriod(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double b = rng.uniformInt(18, 48), d = rng.stepped(6.0, 15.0, 0.1);
    const double l = rng.uniformInt(110, 330);
    // C follows the formula quoted in the rule text. Example: B 32 m, d 10 m, L 200 m gives 0.373
    // + 0.0736 - 0.086 = 0.3606.
    const double c = 0.373 + 0.023 * b / d - 0.043 * l / 100.0;
    const std::string topic = "Rolling period and GM";
    const std::string data = "A ship of breadth " + str(b, 0) + " m, mean draught " + str(d, 1) +
                             " m and waterline length " + str(l, 0) + " m. ";
    const std::string rule =
        "Use the IS Code 2008 formula T = 2 C B / √GM with C = 0.373 + 0.023 (B / d) - 0.043 "
        "(L / 100). ";
    const std::string cText = "C = 0.373 + 0.023 x " + str(b, 0) + " / " + str(d, 1) +
                              " - 0.043 x " + str(l, 0) + " / 100 = " + str(c, 4) + ". ";
    const std::string kw = "\nKey words: rolling period, GM, stiff and tender, IS Code";
    Generated g;
    if (v == 0) {
        const double gm = rng.stepped(0.3, 4.0, 0.05);
        // T = 2 C B / √GM. With the C above and GM 1.00 m, T = 2 x 0.3606 x 32 = 23.1 s.
        const double t = 2.0 * c * b / std::sqrt(gm);
        g.p = {0.0, b, d, l, gm, 0.0};
        // The other values follow slips: dropping the 2, dividing by GM instead of √GM, or
        // multiplying by √GM.
        g.q = numericQuestion(
            rng, topic,
            data + "Her GM is " + str(gm, 2) + " m. " + rule +
                "What is her natural rolling period? Answer in seconds to one "
                "decimal place.",
            t, 1, " s", {c * b / std::sqrt(gm), 2.0 * c * b / gm, 2.0 * c * b * std::sqrt(gm)},
            cText + "T = 2 x " + str(c, 4) + " x " + str(b, 0) + " / √" + str(gm, 2) + " = " +
                str(t, 1) + " s." + kw,
            2);
    } else if (v == 1) {
        const double t = rng.stepped(8.0, 30.0, 0.5);
        // The period formula is inverted: GM = (2 C B / T)². Example: C 0.3606, B 32 and T 20 s
        // give 1.154² = 1.33 m.
        const double gm = std::pow(2.0 * c * b / t, 2);
        g.p = {1.0, b, d, l, t, 0.0};
        g.q = numericQuestion(rng, topic,
                              data + "Rolling freely in harbour she takes " + str(t, 1) +
                                  " s for a full roll (port to starboard and back). " + rule +
                                  "What is her GM? Answer to two decimal places.",
                              gm, 2, " m", {2.0 * c * b / t, std::pow(c * b / t, 2)},
                              cText + "GM = (2 C B / T)² = (2 x " + str(c, 4) + " x " + str(b, 0) +
                                  " / " + str(t, 1) + ")² = " + str(gm, 2) + " m." + kw,
                              2);
    } else if (v == 2) {
        const double gm1 = rng.stepped(0.5, 3.5, 0.05);
        // The second GM is redrawn until it differs from the first by at least 0.1 m, so the
        // period visibly changes.
        double gm2 = gm1;
        while (std::fabs(gm2 - gm1) < 0.1)
            gm2 = rng.stepped(0.3, 3.5, 0.05);
        // The first period is computed and then rounded to one decimal. The new period is scaled
        // from the rounded value the reader sees, not from the exact one.
        const double t1 = roundTo(2.0 * c * b / std::sqrt(gm1), 1);
        // T varies as 1 / √GM, so T2 = T1 x √(GM1 / GM2). Example: 20.0 s at GM 1.00 m and GM 1.44
        // m gives 20 / 1.2 = 16.7 s.
        const double t2 = t1 * std::sqrt(gm1 / gm2);
        g.p = {2.0, b, d, l, gm2, t1, gm1};
        g.q = numericQuestion(
            rng, topic,
            data + "With GM " + str(gm1, 2) + " m her rolling period is " + str(t1, 1) +
                " s. After bunkers and stores are used her GM is " + str(gm2, 2) +
                " m. What is her rolling period now? Answer in seconds to one decimal place.",
            t2, 1, " s", {t1 * gm1 / gm2, t1 * std::sqrt(gm2 / gm1), t1 * gm2 / gm1},
            "T is inversely proportional to √GM: T2 = T1 x √(GM1 / GM2) = " + str(t1, 1) + " x √(" +
                str(gm1, 2) + " / " + str(gm2, 2) + ") = " + str(t2, 1) + " s." + kw,
            1);
    } else {
        const double t = rng.stepped(10.0, 28.0, 0.5);
        // A larger GM gives a shorter period, so a ceiling on the period gives a floor on GM: (2 C
        // B / T)².
        const double gm = std::pow(2.0 * c * b / t, 2);
        g.p = {3.0, b, d, l, 0.0, t};
        g.q = numericQuestion(
            rng, topic,
            data +
                "To keep clear of synchronism with the expected swell her natural rolling "
                "period must not exceed " +
                str(t, 1) + " s. " + rule +
                "What is the least GM that achieves this? Answer to two decimal places.",
            gm, 2, " m", {2.0 * c * b / t, std::pow(c * b / t, 2), std::sqrt(2.0 * c * b / t)},
            cText + "T <= " + str(t, 1) + " s requires GM >= (2 C B / T)² = (2 x " + str(c, 4) +
                " x " + str(b, 0) + " / " + str(t, 1) + ")² = " + str(gm, 2) + " m." + kw,
            2);
    }
    return g;
}

// p: form (0 upthrust P, 1 GM at the critical instant by P x KM / W, 2 the same by
// P x KG / (W - P), 3 greatest trim on entering for a minimum GM), displacement t, KM m, KG m,
// MCTC t-m/cm, trim cm, LCF to the after end of the keel m, minimum GM m
Generated dryDocking(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double w = rng.uniformInt(30, 250) * 100;
    const double kg = rng.stepped(5.5, 10.0, 0.01);
    const double km = kg + rng.stepped(0.5, 2.0, 0.01);
    // MCTC is taken as a fraction of the displacement and rounded to 0.1.
    const double mctc = roundTo(w * rng.stepped(0.0045, 0.009, 0.0001), 1);
    // l is the distance from the after end of the keel, where the upthrust acts, forward to the
    // LCF about which the trim turns.
    const double l = rng.stepped(45.0, 110.0, 0.5);
    const double trim = rng.uniformInt(20, 150);
    const double gmin = rng.pick({0.15, 0.20, 0.30});
    // P = MCTC x trim / l is the upthrust whose moment about the LCF removes all the trim.
    // Example: MCTC 150, 80 cm and l 60 m give 200 t. All four forms build on this value.
    const double p = mctc * trim / l;
    const std::string topic = "Dry-docking: upthrust and critical GM";
    const std::string data = "A ship enters dry dock trimmed " + str(trim, 0) +
                             " cm by the stern; displacement " + str(w, 0) + " t, KM " +
                             str(km, 2) + " m, KG " + str(kg, 2) + " m, MCTC " + str(mctc, 1) +
                             " t-m/cm. The LCF is " + str(l, 1) +
                             " m forward of the after end of the keel, where she first touches "
                             "the blocks. ";
    const std::string pText = "P = MCTC x trim / l = " + str(mctc, 1) + " x " + str(trim, 0) +
                              " / " + str(l, 1) + " = " + str(p, 1) + " t. ";
    const std::string kw =
        "\nKey words: dry-docking, upthrust P, critical instant, virtual loss of GM";
    Generated g;
    // The same parameters are stored for every form. The minimum GM matters only to form 3, and
    // form 3's answer does not use the drawn trim.
    g.p = {double(v), w, km, kg, mctc, trim, l, gmin};
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            data +
                "What is the upthrust at the stern when she is about to settle on the "
                "blocks fore and aft (the critical instant)? Answer to one decimal place.",
            p, 1, " t", {mctc * trim / 100.0 / l, mctc * trim / (2.0 * l), mctc * l / trim},
            pText +
                "The upthrust removes the whole trim before the keel lands along its "
                "length." +
                kw,
            1);
    } else if (v == 1) {
        // Loss of GM by P x KM / W. Example: P 200 t, KM 9.00, W 10000 t gives 0.18 m, so GM is
        // 1.00 - 0.18 = 0.82 m.
        const double gm = km - kg - p * km / w;
        g.q = numericQuestion(
            rng, topic,
            data +
                "Taking the virtual loss of GM as P x KM / W, what is the effective GM at "
                "the critical instant? Answer to two decimal places.",
            gm, 2, " m", {km - kg - p / w, km - kg + p * km / w, km - kg},
            pText + "Loss = P x KM / W = " + str(p, 1) + " x " + str(km, 2) + " / " + str(w, 0) +
                " = " + str(p * km / w, 3) + " m; GM = " + str(km - kg, 2) + " - " +
                str(p * km / w, 3) + " = " + str(gm, 2) + " m." + kw,
            2);
    } else if (v == 2) {
        // Rise of G by P x KG / (W - P). Example: P 200 t, KG 8.00, W 10000 t gives 1600 / 9800 =
        // 0.163 m, so GM is 0.84 m. The two methods give slightly different results for the same
        // data.
        const double gm = km - kg - p * kg / (w - p);
        g.q = numericQuestion(
            rng, topic,
            data +
                "Taking the virtual rise of G as P x KG / (W - P), what is the effective GM "
                "at the critical instant? Answer to two decimal places.",
            gm, 2, " m", {km - kg + p * kg / (w - p), km - kg, km - kg - p / (w - p)},
            pText + "Rise of G = P x KG / (W - P) = " + str(p, 1) + " x " + str(kg, 2) + " / " +
                str(w - p, 1) + " = " + str(p * kg / (w - p), 3) + " m; GM = " + str(km - kg, 2) +
                " - " + str(p * kg / (w - p), 3) + " = " + str(gm, 2) + " m." + kw,
            2);
    } else {
        // Setting KM - KG - P x KM / W equal to the minimum GM gives P max = W x (GM - GM min) /
        // KM. GM is at least 0.5 m and the minimum at most 0.30 m, so P max is positive. Example:
        // 10000 x 0.80 / 9 = 889 t.
        const double pmax = w * (km - kg - gmin) / km;
        // Trim = P x l / MCTC. Example: 889 x 60 / 150 = 356 cm.
        const double tmax = pmax * l / mctc;
        g.q = numericQuestion(
            rng, topic,
            "A ship is to enter dry dock; displacement " + str(w, 0) + " t, KM " + str(km, 2) +
                " m, KG " + str(kg, 2) + " m, MCTC " + str(mctc, 1) + " t-m/cm, LCF " + str(l, 1) +
                " m forward of the after end of the keel. Taking the loss of GM as P x KM / W, "
                "what is the greatest trim by the stern with which she may enter so that the "
                "effective GM at the critical instant is not less than " +
                str(gmin, 2) + " m? Answer in centimetres to one decimal place.",
            tmax, 1, " cm", {w * (km - kg) / km * l / mctc, pmax * mctc / l},
            "P max = W x (GM - GM min) / KM = " + str(w, 0) + " x (" + str(km - kg, 2) + " - " +
                str(gmin, 2) + ") / " + str(km, 2) + " = " + str(pmax, 1) +
                " t; trim = P x l / MCTC = " + str(pmax, 1) + " x " + str(l, 1) + " / " +
                str(mctc, 1) + " = " + str(tmax, 1) + " cm." + kw,
            2);
    }
    return g;
}

// p: form (0 new draught, 1 sinkage, 2 new draught with permeability from stowage, 3 freeboard
// left, 4 longest compartment for a least freeboard), L m, B m, draught m, compartment length m,
// permeability, depth m, stowage factor m3/t, solid density t/m3, least freeboard m
Generated bilging(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    const double L = rng.uniformInt(60, 180), b = rng.uniformInt(10, 30);
    const double d = rng.stepped(3.0, 9.0, 0.05);
    // The depth exceeds the draught by 1.5 to 5 m, which is the intact freeboard that forms 3 and
    // 4 work from.
    const double dep = d + rng.stepped(1.5, 5.0, 0.05);
    // The bilged compartment is 8 % to 22 % of the length, rounded to 0.1 m.
    double cl = roundTo(L * rng.stepped(0.08, 0.22, 0.01), 1);
    double mu = rng.pick({0.60, 0.85, 0.95, 1.00});
    double sf = 0, rs = 0, fmin = 0;
    const std::string topic = "Bilging a midship compartment";
    // A permeability of 1.00 is worded as an empty compartment. Form 2 replaces both the value and
    // the wording below.
    std::string what = mu == 1.0 ? "empty" : "of permeability " + str(mu, 2);
    if (v == 2) {
        sf = rng.stepped(1.2, 2.5, 0.05);
        rs = rng.pick({1.5, 2.0, 2.5, 3.0});
        // Permeability from stowage is the fraction of the stowed space not filled by solid: (SF -
        // 1 / ρ) / SF. Example: SF 2.0 and solid density 2.5 give (2.0 - 0.4) / 2.0 = 0.80.
        mu = (sf - 1.0 / rs) / sf;
        what = "loaded with cargo of stowage factor " + str(sf, 2) +
               " m³/t whose solid density is " + str(rs, 1) + " t/m³,";
    }
    // For a box, the lost buoyancy μ l B d is made up by the intact waterplane (L - μ l) B over
    // the sinkage, and B cancels. Example: L 100, l 15, μ 0.85, d 6 gives 76.5 / 87.25 = 0.877 m.
    const double s = mu * cl * d / (L - mu * cl);
    const std::string data = "A box-shaped vessel " + str(L, 0) + " m long, " + str(b, 0) +
                             " m wide and " + str(dep, 2) +
                             " m deep floats at an even-keel "
                             "draught of " +
                             str(d, 2) + " m in salt water. A midship compartment " + str(cl, 1) +
                             " m long, " + what + " is bilged. ";
    const std::string work = "Sinkage = μ x l x d / (L - μ x l) = " + str(mu, 3) + " x " +
                             str(cl, 1) + " x " + str(d, 2) + " / (" + str(L, 0) + " - " +
                             str(mu, 3) + " x " + str(cl, 1) + ") = " + str(s, 3) +
                             " m: the lost buoyancy is made up "
                             "by the intact waterplane. ";
    const std::string kw = "\nKey words: bilging, permeability, lost buoyancy, sinkage";
    Generated g;
    if (v == 4) {
        // The least freeboard is 30 % to 60 % of the intact freeboard, leaving the rest as the
        // allowed sinkage.
        fmin = roundTo(rng.stepped(0.3, 0.6, 0.05) * (dep - d), 2);
        const double smax = dep - d - fmin;
        // Rearranging s (L - μ l) = μ l d gives l = L s / (μ (d + s)). Example: L 100, s 2.0, μ
        // 0.85, d 6 gives 200 / 6.8 = 29.4 m.
        const double lmax = L * smax / (mu * (d + smax));
        g.p = {4.0, L, double(b), d, 0.0, mu, dep, 0.0, 0.0, fmin};
        g.q = numericQuestion(
            rng, topic,
            "A box-shaped vessel " + str(L, 0) + " m long, " + str(b, 0) + " m wide and " +
                str(dep, 2) + " m deep floats at an even-keel draught of " + str(d, 2) +
                " m. What is the longest midship compartment of permeability " + str(mu, 2) +
                " that may be bilged with at least " + str(fmin, 2) +
                " m of freeboard remaining? Answer to one decimal place.",
            lmax, 1, " m", {L * smax / (mu * d), L * smax / (d + smax), L * (dep - d) / (mu * dep)},
            "Greatest sinkage = " + str(dep, 2) + " - " + str(d, 2) + " - " + str(fmin, 2) + " = " +
                str(smax, 2) + " m. From s = μ l d / (L - μ l): l = L s / (μ (d + s)) = " +
                str(L, 0) + " x " + str(smax, 2) + " / (" + str(mu, 2) + " x " + str(d + smax, 2) +
                ") = " + str(lmax, 1) + " m." + kw,
            2);
        return g;
    }
    // For forms 1 to 3 the stowage factor and solid density are zero except in form 2, and the
    // least freeboard slot is zero.
    g.p = {double(v), L, double(b), d, cl, mu, dep, sf, rs, 0.0};
    // This sinkage ignores permeability and serves as one of the other values offered.
    const double sNoMu = cl * d / (L - cl);
    // This sinkage ignores the loss of intact waterplane (divides by L instead of L - μ l) and
    // serves as another of the other values.
    const double sNoRise = mu * cl * d / L;
    if (v == 1) {
        g.q = numericQuestion(rng, topic,
                              data +
                                  "What is the sinkage? Answer in centimetres to one decimal "
                                  "place.",
                              s * 100.0, 1, " cm", {sNoMu * 100.0, sNoRise * 100.0, s * 10.0},
                              work + kw, 2);
    } else if (v == 3) {
        g.q = numericQuestion(rng, topic,
                              data +
                                  "What freeboard does she have after bilging? Answer to two "
                                  "decimal places.",
                              dep - d - s, 2, " m", {dep - d - sNoMu, dep - d - sNoRise, dep - d},
                              work + "Freeboard = " + str(dep, 2) + " - " + str(d, 2) + " - " +
                                  str(s, 3) + " = " + str(dep - d - s, 2) + " m." + kw,
                              2);
    } else {
        std::string w2 = work;
        // Only form 2 prefixes the permeability working, because only there is μ derived rather
        // than given.
        if (v == 2)
            w2 = "Permeability = (SF - 1 / ρ) / SF = (" + str(sf, 2) + " - " + str(1.0 / rs, 3) +
                 ") / " + str(sf, 2) + " = " + str(mu, 3) + ". " + work;
        // In form 2 the third other value uses the solid fraction 1 - μ as though it were the
        // permeability. The other forms offer twice the sinkage instead.
        g.q = numericQuestion(
            rng, topic, data + "What is her new draught? Answer to two decimal places.", d + s, 2,
            " m",
            {d + sNoMu, d + sNoRise,
             v == 2 ? d + (1.0 - mu) * cl * d / (L - (1.0 - mu) * cl) : d + s * 2.0},
            w2 + "New draught = " + str(d, 2) + " + " + str(s, 3) + " = " + str(d + s, 2) + " m." +
                kw,
            2);
    }
    return g;
}

// p: form (0 hog or sag, 1 quarter-mean draught, 2 displacement error of the plain mean),
// draught F m, draught A m, midship port m, midship starboard m, TPC, wording (0, 1)
Generated hogSag(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const int w = rng.uniformInt(0, 1);
    const double f = rng.stepped(5.0, 13.0, 0.01);
    // The aft draught ranges from 0.3 m less to 1.2 m more than the forward one, so a small trim
    // by the head is possible.
    const double a = f + rng.stepped(-0.3, 1.2, 0.01);
    double dev = 0;
    // The deflection is redrawn until it is at least 3 cm either way. Positive means midships
    // floats shallower than the end mean, that is, hogged.
    while (std::fabs(dev) < 0.03)
        dev = rng.stepped(-0.25, 0.25, 0.01);  // + hog
    // The midship mean is the end mean less the deflection, rounded to centimetres.
    const double m = roundTo((f + a) / 2.0 - dev, 2);
    const double lst = rng.stepped(0.0, 0.12, 0.01);
    // A port and starboard reading differing by up to 12 cm is split evenly about the midship
    // mean, so their average returns that mean, up to the rounding to three decimals.
    const double mp = roundTo(m + lst / 2.0, 3), ms = roundTo(m - lst / 2.0, 3);
    const double tpc = rng.stepped(20.0, 70.0, 0.1);
    const double mid = (mp + ms) / 2.0;
    const double fa = (f + a) / 2.0;
    // A positive difference (end mean deeper than midships) is a hog and a negative one a sag; the
    // explanation text uses the same test.
    const double dd = fa - mid;
    // The quarter mean weights the midship draught six times. Example: F 8.00, A 9.00, M 8.40
    // gives 67.4 / 8 = 8.425 m, against an end mean of 8.50 m.
    const double qm = (f + 6.0 * mid + a) / 8.0;
    const std::string topic = "Hog, sag and the quarter-mean draught";
    const std::string data =
        (w == 0 ? std::string("On completion of loading the draughts read")
                : std::string("At the initial draught survey the draughts, corrected to the "
                              "perpendiculars, read")) +
        ": forward " + str(f, 2) + " m, aft " + str(a, 2) + " m, midships port " + fixed(mp, 3) +
        " m and starboard " + fixed(ms, 3) + " m. ";
    const std::string work = "Midship mean = (" + fixed(mp, 3) + " + " + fixed(ms, 3) +
                             ") / 2 = " + str(mid, 3) +
                             " m; mean of forward and aft = " + str(fa, 3) + " m; difference " +
                             str(std::fabs(dd) * 100.0, 1) + " cm, " +
                             (dd > 0 ? "hogged (midships shallower)" : "sagged (midships deeper)") +
                             ". Quarter mean = (F + 6 M + A) / 8 = " + str(qm, 3) + " m. ";
    const std::string kw =
        "\nKey words: hog, sag, quarter mean draught, draught survey, "
        "longitudinal stress";
    Generated g;
    g.p = {double(v), f, a, mp, ms, tpc, double(w)};
    if (v == 0) {
        // The option text takes its word from the sign and its centimetres from the size. The
        // other options therefore flip the sign, double or halve the deflection.
        auto text = [](double x) {
            return std::string(x > 0 ? "Hogged " : "Sagged ") + fixed(std::fabs(x) * 100.0, 1) +
                   " cm";
        };
        g.q = makeQuestion(rng, topic,
                           data +
                               "Is the ship hogged or sagged, and by how much (to "
                               "one decimal place)?",
                           text(dd), {text(-dd), text(dd * 2.0), text(-dd * 2.0), text(dd / 2.0)},
                           work + kw, 1);
    } else if (v == 1) {
        g.q = numericQuestion(rng, topic,
                              data +
                                  "What is the quarter-mean draught (F + 6M + A) / 8? Answer "
                                  "to three decimal places.",
                              qm, 3, " m", {fa, mid, (f + a + mid) / 3.0}, work + kw, 1);
    } else {
        // The displacement error is (quarter mean - end mean) in cm times TPC. When hogged it is
        // negative, so the plain mean overstates. Example: (8.425 - 8.50) x 100 x 40 = -300 t. The
        // answer asks for its size only.
        const double err = (qm - fa) * 100.0 * tpc;
        g.q = numericQuestion(
            rng, topic,
            data + "TPC is " + str(tpc, 1) +
                ". If the deflection were ignored and the mean of the forward and aft draughts "
                "used instead of the quarter mean, by how many tonnes would the displacement be "
                "wrong? Answer to the nearest tonne.",
            std::fabs(err), 0, " t",
            {std::fabs(mid - fa) * 100.0 * tpc, std::fabs(qm - fa) * 10.0 * tpc,
             std::fabs(qm - mid) * 100.0 * tpc},
            work + "Error = (" + str(qm, 3) + " - " + str(fa, 3) + ") x 100 x " + str(tpc, 1) +
                " = " + str(err, 0) + " t (" + (err < 0 ? "over" : "under") +
                "stated by the plain mean)." + kw,
            2);
    }
    return g;
}

// p: form (0 diminution %, 1 renewal thickness, 2 years left, 3 corrosion rate), original
// thickness mm, gauged thickness mm, allowed diminution %, rate mm/year, years between gaugings,
// earlier gauging mm
Generated corrosion(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    static constexpr const char* kParts[] = {"side shell plating in way of No. 3 hold",
                                             "a hold frame web",
                                             "the inner bottom plating",
                                             "a hopper tank sloping plate",
                                             "the upper deck plating between hatches",
                                             "a transverse bulkhead corrugation"};
    // A structural part name is picked from the table and serves only the wording of the question.
    const std::string part = rng.pick(std::span<const char* const>(kParts));
    const double t0 = rng.stepped(10.0, 25.0, 0.5);
    const double a = rng.pick({15.0, 20.0, 25.0});
    // The renewal thickness is the as-built thickness less the allowed percentage; for example,
    // 20.0 mm with 20 % gives 16.0 mm.
    const double tmin = t0 * (1.0 - a / 100.0);
    // The gauged thickness lies at least 0.2 mm above the renewal thickness and 0.3 mm below
    // as-built. Both the years left and the diminution are therefore positive.
    const double t = roundTo(rng.stepped(tmin + 0.2, t0 - 0.3, 0.1), 1);
    const double r = rng.stepped(0.08, 0.40, 0.01);
    const double yrs = rng.pick({2.5, 5.0});
    // The earlier gauging is 0.3 to 1.5 mm thicker than the latest, so the wastage rate in form 3
    // is positive.
    const double tPrev = roundTo(t + rng.stepped(0.3, 1.5, 0.1), 1);
    const std::string topic = "Corrosion margins of structure";
    const std::string kw =
        "\nKey words: corrosion, thickness gauging, diminution, renewal, "
        "enhanced survey programme";
    Generated g;
    g.p = {double(v), t0, t, a, r, yrs, tPrev};
    const std::string law =
        "Thickness measurements under the enhanced survey programme (ESP Code, SOLAS XI-1/2) "
        "are judged against the allowable diminution the classification society sets. ";
    if (v == 0) {
        // Diminution is measured on the as-built thickness. Example: 20.0 to 17.6 mm gives 2.4 /
        // 20 = 12 %. The first other value divides by the gauged thickness instead.
        const double dim = (t0 - t) / t0 * 100.0;
        g.q = numericQuestion(rng, topic,
                              "Thickness gauging of " + part + ", built " + str(t0, 1) +
                                  " mm thick, gives " + str(t, 1) +
                                  " mm. What is the diminution, as a percentage of the as-built "
                                  "thickness (one decimal place)?",
                              dim, 1, " %", {(t0 - t) / t * 100.0, t / t0 * 100.0},
                              law + "Diminution = (" + str(t0, 1) + " - " + str(t, 1) + ") / " +
                                  str(t0, 1) + " x 100 = " + str(dim, 1) + " %." + kw,
                              1);
    } else if (v == 1) {
        g.q = numericQuestion(rng, topic,
                              "The class allows " + str(a, 0) + " % diminution of " + part +
                                  ", built " + str(t0, 1) +
                                  " mm thick. Below what thickness must it be renewed? Answer in "
                                  "millimetres to two decimal places.",
                              tmin, 2, " mm", {t0 * a / 100.0, t0 / (1.0 + a / 100.0)},
                              law + "Renewal thickness = " + str(t0, 1) + " x (1 - " +
                                  str(a / 100.0, 2) + ") = " + str(tmin, 2) + " mm." + kw,
                              1);
    } else if (v == 2) {
        // The years left are the remaining margin over the yearly wastage. Example: 17.6 - 16.0 =
        // 1.6 mm at 0.20 mm a year gives 8 years.
        const double left = (t - tmin) / r;
        g.q = numericQuestion(
            rng, topic,
            "The class allows " + str(a, 0) + " % diminution of " + part + ", built " + str(t0, 1) +
                " mm thick. It now gauges " + str(t, 1) + " mm and wastes " + str(r, 2) +
                " mm a year. In how many years will it reach the renewal thickness? "
                "Answer to one decimal place.",
            left, 1, " years", {(t0 - tmin) / r, (t0 - t) / r},
            law + "Renewal thickness = " + str(t0, 1) + " x (1 - " + str(a / 100.0, 2) +
                ") = " + str(tmin, 2) + " mm; margin = " + str(t, 1) + " - " + str(tmin, 2) +
                " = " + str(t - tmin, 2) + " mm; years = " + str(t - tmin, 2) + " / " + str(r, 2) +
                " = " + str(left, 1) + "." + kw,
            2);
    } else {
        // The rate is the thickness lost between gaugings over the years between them; for
        // example, 18.2 to 17.6 mm over 5 years gives 0.12 mm a year.
        const double rate = (tPrev - t) / yrs;
        g.q = numericQuestion(rng, topic,
                              "Gauging of " + part + " gave " + str(tPrev, 1) + " mm, and " +
                                  str(yrs, 1) + " years later " + str(t, 1) +
                                  " mm. What is the corrosion rate? Answer in mm a year to two "
                                  "decimal places.",
                              rate, 2, " mm/year",
                              {(tPrev - t) * yrs, (t0 - t) / yrs, (tPrev - t) / (yrs * 2.0)},
                              law + "Rate = (" + str(tPrev, 1) + " - " + str(t, 1) + ") / " +
                                  str(yrs, 1) + " = " + str(rate, 2) + " mm a year." + kw,
                              1);
    }
    return g;
}

// ---- cargo ----------------------------------------------------------------------------------

struct Cargo {
    // The cargo's name goes straight into the question text.
    const char* name;
    // These are the bounds between which a stowage factor for this cargo is drawn, in m³/t.
    double sfLo, sfHi;
};
// Six general cargoes, each with its own stowage factor range, from which holdStowage picks one
// per call.
constexpr std::array<Cargo, 6> kGeneral{{{"bagged rice", 1.40, 1.65},
                                         {"cotton bales", 1.80, 2.60},
                                         {"bagged cement", 0.85, 1.00},
                                         {"sawn timber", 1.60, 2.30},
                                         {"paper reels", 1.70, 2.40},
                                         {"cased machinery", 1.10, 1.80}}};

// p: form (0 most cargo, broken stowage as a fraction of the space; 1 most cargo, broken
// stowage as an addition to the net volume; 2 heavy cargo for full and down; 3 broken stowage
// found; 4 cargo limited by space or deadweight; 5 space left), stowage factor m3/t, space m3,
// broken stowage %, deadweight t (forms 2, 4) or tonnes loaded (forms 3, 5), light stowage
// factor m3/t (form 2)
Generated holdStowage(Rng& rng) {
    const int v = rng.uniformInt(0, 5);
    const Cargo& c = rng.pick(std::span<const Cargo>(kGeneral));
    // The stowage factor is drawn within the picked cargo's range, in steps of 0.01.
    const double sf = rng.stepped(c.sfLo, c.sfHi, 0.01);
    const double vol = rng.uniformInt(60, 400) * 50;
    const double bs = rng.uniformInt(3, 15);
    // The broken stowage percentage as a fraction. Forms 0, 4 and 5 take it of the space; form 1
    // adds it to the cargo's net volume.
    const double x = bs / 100.0;
    const std::string topic = "Hold capacity and broken stowage";
    // Form 1 gets the wording for broken stowage as an addition to the cargo's own volume. The
    // others get the wording for a share of the space. Forms 2 and 3 do not use this text.
    const std::string conv =
        v == 1 ? "Broken stowage is " + str(bs, 0) + " % added to the net volume of the cargo"
               : "Broken stowage is " + str(bs, 0) + " % of the space it occupies";
    const std::string kw = "\nKey words: stowage factor, broken stowage, bale capacity";
    Generated g;
    if (v <= 1) {
        // Form 0 loses the fraction x of the space: vol (1 - x) / SF. Form 1 makes each tonne take
        // SF (1 + x). Example: 10000 m³, SF 2.0, x 0.10 gives 4500 t against 4545 t, so the two
        // conventions differ.
        const double m = v == 0 ? vol * (1.0 - x) / sf : vol / (sf * (1.0 + x));
        g.p = {double(v), sf, vol, bs, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "A hold has a bale capacity of " + str(vol, 0) + " m³. " + conv +
                ". How many tonnes of " + c.name + " (stowage factor " + str(sf, 2) +
                " m³/t) can it take? Answer to the nearest tonne.",
            m, 0, " t",
            {vol / sf, vol * (1.0 + x) / sf,
             v == 0 ? vol * sf * (1.0 - x) : vol / (sf * (1.0 - x))},
            (v == 0 ? "Usable space = " + str(vol, 0) + " x (1 - " + str(x, 2) +
                          ") = " + str(vol * (1.0 - x), 0) +
                          " m³; cargo = " + str(vol * (1.0 - x), 0) + " / " + str(sf, 2)
                    : "Each tonne takes " + str(sf, 2) + " x (1 + " + str(x, 2) +
                          ") = " + str(sf * (1.0 + x), 3) + " m³; cargo = " + str(vol, 0) + " / " +
                          str(sf * (1.0 + x), 3)) +
                " = " + str(m, 0) + " t." + kw,
            2);
        return g;
    }
    if (v == 2) {
        // The heavy cargo's stowage factor is kept at least 0.30 below the light cargo's and no
        // higher than 0.90, so the two equations below have a solution.
        const double sfH = rng.stepped(0.45, std::min(0.90, sf - 0.30), 0.01);
        const double sfL = sf;
        double dwt = 0, wh = -1;
        // The loop redraws the deadweight and space until the heavy share lies strictly between
        // zero and the whole deadweight.
        while (wh <= 0 || wh >= dwt) {
            dwt = rng.uniformInt(40, 400) * 25;
            // The space is set between what all-heavy and all-light cargo would need for this
            // deadweight, narrowed by margins, so a mix of the two fills it exactly.
            const double space = dwt * rng.stepped(sfH + 0.1, sfL - 0.05, 0.01);
            // From s + r = dwt and sfH s + sfL r = space: s = (dwt x sfL - space) / (sfL - sfH).
            // Example: 5000 t, 7000 m³, factors 0.5 and 2.0 give 3000 / 1.5 = 2000 t of steel and
            // 3000 t of the other cargo.
            wh = (dwt * sfL - space) / (sfL - sfH);
            if (wh > 0 && wh < dwt) {
                // The stored space is rounded to whole m³, and the steel share is recomputed from
                // that rounded value. The answer therefore matches the figure in the question. If
                // the recomputed share leaves the range, the loop draws again.
                g.p = {2.0, sfL, roundTo(space, 0), 0.0, dwt, sfH};
                wh = (dwt * sfL - roundTo(space, 0)) / (sfL - sfH);
            }
        }
        // The space is read back from g.p so that the question uses the same rounded figure as the
        // answer.
        const double space = g.p[2];
        g.q = numericQuestion(
            rng, topic,
            "For the last hold " + str(dwt, 0) + " t of deadweight and " + str(space, 0) +
                " m³ of space remain. Steel products (stowage factor " + str(sfH, 2) +
                " m³/t) and " + c.name + " (" + str(sfL, 2) +
                " m³/t), both factors including broken stowage, are offered. How many tonnes of "
                "steel make her full and down? Answer to the nearest tonne.",
            wh, 0, " t", {dwt - wh, space / sfL, space / sfH},
            "With s t of steel: s + r = " + str(dwt, 0) + " and " + str(sfH, 2) + " s + " +
                str(sfL, 2) + " r = " + str(space, 0) + ". So s = (" + str(dwt, 0) + " x " +
                str(sfL, 2) + " - " + str(space, 0) + ") / (" + str(sfL, 2) + " - " + str(sfH, 2) +
                ") = " + str(wh, 0) + " t, and " + str(dwt - wh, 0) + " t of " + c.name +
                ".\nKey words: full and down, stowage factor, deadweight, bale capacity",
            2);
        return g;
    }
    if (v == 3) {
        // A true broken stowage is drawn only to size the cargo. The tonnage is rounded to whole
        // tonnes, so the percentage found below differs slightly from it.
        const double bsTrue = rng.stepped(3.0, 18.0, 0.5);
        const double m = roundTo(vol * (1.0 - bsTrue / 100.0) / sf, 0);
        // Broken stowage found is the space not taken by the cargo's net volume, as a share of the
        // bale capacity. Example: 10000 m³ with 4500 t at 2.0 leaves 1000 m³, that is 10.0 %.
        const double found = (vol - m * sf) / vol * 100.0;
        g.p = {3.0, sf, vol, 0.0, m, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "A hold of " + str(vol, 0) + " m³ bale capacity was filled with " + str(m, 0) +
                " t of " + c.name + " whose stowage factor is " + str(sf, 2) +
                " m³/t. What was the broken stowage, as a percentage of the space (one decimal "
                "place)?",
            found, 1, " %", {(vol - m * sf) / (m * sf) * 100.0, m * sf / vol * 100.0},
            "Net volume of cargo = " + str(m, 0) + " x " + str(sf, 2) + " = " + str(m * sf, 0) +
                " m³; lost space = " + str(vol - m * sf, 0) + " m³ = " + str(found, 1) + " % of " +
                str(vol, 0) + " m³." + kw,
            1);
        return g;
    }
    if (v == 4) {
        const double bySpace = vol * (1.0 - x) / sf;
        // The deadweight left is set within 30 % either side of the space limit and rounded, so
        // either limit may govern.
        const double dwt = roundTo(bySpace * rng.stepped(0.7, 1.3, 0.01), -1);
        // The smaller of the two limits is the answer; the larger is offered among the other
        // values.
        const double ans = std::min(dwt, bySpace);
        g.p = {4.0, sf, vol, bs, dwt, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "A hold has a bale capacity of " + str(vol, 0) + " m³ and " + str(dwt, 0) +
                " t of the ship's deadweight is left for it. " + conv + ". What is the most " +
                c.name + " (stowage factor " + str(sf, 2) +
                " m³/t) that can be loaded in it? Answer to the nearest tonne.",
            ans, 0, " t", {std::max(dwt, bySpace), vol / sf, vol * (1.0 + x) / sf},
            "By space: " + str(vol, 0) + " x (1 - " + str(x, 2) + ") / " + str(sf, 2) + " = " +
                str(bySpace, 0) + " t; by deadweight: " + str(dwt, 0) +
                " t. The smaller limit governs: " + str(ans, 0) + " t." + kw,
            2);
        return g;
    }
    // The tonnage already loaded is 30 % to 90 % of what the space could take, so space is left.
    const double m = roundTo(vol * (1.0 - x) / sf * rng.stepped(0.3, 0.9, 0.01), 0);
    // Under the space-fraction convention that this form's wording uses, each tonne occupies SF /
    // (1 - x). Example: 2000 t, SF 2.0, x 0.10 uses 4444 m³ and leaves 5556 m³ of 10000.
    const double left = vol - m * sf / (1.0 - x);
    g.p = {5.0, sf, vol, bs, m, 0.0};
    g.q = numericQuestion(
        rng, topic,
        "A hold of " + str(vol, 0) + " m³ bale capacity has received " + str(m, 0) + " t of " +
            c.name + " (stowage factor " + str(sf, 2) + " m³/t). " + conv +
            ". How much space is left for other cargo? Answer to the nearest cubic metre.",
        left, 0, " m³", {vol - m * sf, vol - m * sf * (1.0 + x), vol - m / sf},
        "Space used = " + str(m, 0) + " x " + str(sf, 2) + " / (1 - " + str(x, 2) +
            ") = " + str(m * sf / (1.0 - x), 0) + " m³; left = " + str(vol, 0) + " - " +
            str(m * sf / (1.0 - x), 0) + " = " + str(left, 0) + " m³." + kw,
        2);
    return g;
}

// p: form (0 standard volume, 1 mass in vacuum, 2 mass in air, 3 volume to load for 98 % at
// the highest temperature, 4 observed volume for a nominated mass in air), observed volume m3
// (form 3: tank volume), free water m3, VCF (form 3: at loading), density at 15 °C t/m3, VCF
// at the highest temperature (form 3), nominated mass t (form 4)
Generated oilQuantity(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    static constexpr const char* kOils[] = {"crude oil", "gas oil", "fuel oil", "naphtha",
                                            "jet fuel"};
    const std::string oil = rng.pick(std::span<const char* const>(kOils));
    const double tov = rng.uniformInt(200, 4000) * 10;
    // Free water is drawn only for forms 0 to 2; forms 3 and 4 do not use it and record zero.
    const double fw = v <= 2 ? rng.uniformInt(0, 60) : 0.0;
    const double vcf = rng.stepped(0.9750, 1.0050, 0.0001);
    const double rho = rng.stepped(0.7200, 0.9600, 0.0001);
    // The gross standard volume removes free water from the observed volume and applies the VCF.
    // Example: (10000 - 20) x 0.9900 = 9880.2 m³.
    const double gsv = (tov - fw) * vcf;
    const std::string topic = "Tanker cargo quantity at 15 °C";
    const std::string data = "Cargo of " + oil + ": total observed volume " + str(tov, 0) +
                             " m³, free water " + str(fw, 0) + " m³, VCF (ASTM table 54) " +
                             fixed(vcf, 4) + ", density at 15 °C " + fixed(rho, 4) + " t/m³. ";
    const std::string kw = "\nKey words: VCF, standard volume, density at 15 °C, WCF, ullage";
    const std::string gsvText = "GSV = (TOV - free water) x VCF = (" + str(tov, 0) + " - " +
                                str(fw, 0) + ") x " + fixed(vcf, 4) + " = " + str(gsv, 1) + " m³. ";
    Generated g;
    if (v == 0) {
        g.p = {0.0, tov, fw, vcf, rho, 0.0, 0.0};
        g.q = numericQuestion(rng, topic,
                              data +
                                  "What is the gross standard volume? Answer to one decimal "
                                  "place.",
                              gsv, 1, " m³", {tov * vcf, (tov - fw) / vcf, (tov + fw) * vcf},
                              gsvText + kw, 1);
    } else if (v == 1 || v == 2) {
        // Form 1 multiplies by the density at 15 °C for mass in vacuum. Form 2 uses the weight
        // correction factor, the density less 0.0011, for mass in air.
        const double f = v == 1 ? rho : rho - 0.0011;
        g.p = {double(v), tov, fw, vcf, rho, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            data + (v == 1 ? "What is the mass in vacuum? Answer to one decimal place."
                           : "What is the mass in air, taking the weight correction factor as "
                             "the density at 15 °C less 0.0011? Answer to one decimal place."),
            gsv * f, 1, " t", {(tov - fw) * f, gsv / f, (tov - fw) / vcf * f},
            gsvText + "Mass = GSV x " + (v == 1 ? "density at 15 °C" : "WCF") + " = " +
                str(gsv, 1) + " x " + fixed(f, 4) + " = " + str(gsv * f, 1) + " t." + kw,
            2);
    } else if (v == 3) {
        const double tank = rng.uniformInt(100, 2500) * 10;
        const double vcfLoad = rng.stepped(0.9900, 1.0050, 0.0001);
        const double vcfHigh = vcfLoad - rng.stepped(0.0040, 0.0200, 0.0001);
        // The standard volume stays the same when the oil warms, so V load x VCF load = 0.98 x
        // tank x VCF hot. The hot VCF is drawn below the loading one, so the volume to load is
        // under 98 % of the tank. Example: 10000 m³, VCFs 1.0000 and 0.9900 give 9702 m³.
        const double load = 0.98 * tank * vcfHigh / vcfLoad;
        g.p = {3.0, tank, 0.0, vcfLoad, rho, vcfHigh, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "A cargo tank holds " + str(tank, 0) + " m³. " + oil + " is loaded with VCF " +
                fixed(vcfLoad, 4) +
                "; at the highest temperature expected on passage its VCF "
                "is " +
                fixed(vcfHigh, 4) +
                ". What volume may be loaded so that the tank is not more than 98 % full at that "
                "temperature? Answer to one decimal place.",
            load, 1, " m³",
            {0.98 * tank, 0.98 * tank * vcfLoad / vcfHigh, tank * vcfHigh / vcfLoad},
            "The standard volume stays the same: V load x VCF load = V hot x VCF hot, with V hot "
            "= 0.98 x " +
                str(tank, 0) + " = " + str(0.98 * tank, 1) +
                " m³. V load = " + str(0.98 * tank, 1) + " x " + fixed(vcfHigh, 4) + " / " +
                fixed(vcfLoad, 4) + " = " + str(load, 1) + " m³." + kw,
            2);
    } else {
        const double mass = rng.uniformInt(100, 3000) * 10;
        // The observed volume is the nominated mass over the weight correction factor, which gives
        // the standard volume, then over the VCF. Example: 8489 t at a density of 0.8500 with VCF
        // 0.9900 gives 10000 / 0.99 = 10101 m³.
        const double obs = mass / ((rho - 0.0011) * vcf);
        g.p = {4.0, 0.0, 0.0, vcf, rho, 0.0, mass};
        g.q = numericQuestion(
            rng, topic,
            "The shipper nominates " + str(mass, 0) + " t (in air) of " + oil +
                " with density at 15 °C " + fixed(rho, 4) +
                " t/m³. At the loading temperature "
                "the VCF is " +
                fixed(vcf, 4) +
                ". What observed volume must be loaded, taking the weight correction factor as "
                "the density at 15 °C less 0.0011? Answer to one decimal place.",
            obs, 1, " m³", {mass * vcf / (rho - 0.0011), mass / (rho - 0.0011), mass / (rho * vcf)},
            "GSV = mass / WCF = " + str(mass, 0) + " / " + fixed(rho - 0.0011, 4) + " = " +
                str(mass / (rho - 0.0011), 1) +
                " m³; observed volume = GSV / VCF = " + str(obs, 1) + " m³." + kw,
            2);
    }
    return g;
}

// p: form (0 hours to load, 1 completion time, 2 deballasting rate to keep pace, 3 highest
// loading rate the ballast pumps allow, 4 hours of stoppage to let deballasting catch up),
// cargo t, rate t/h, stoppages h, ballast t, pump rate t/h, start minutes after midnight
Generated loadingRate(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    static constexpr const char* kCargoes[] = {"iron ore", "coal", "grain", "bauxite",
                                               "phosphate rock"};
    const std::string cargo = rng.pick(std::span<const char* const>(kCargoes));
    const double w = rng.uniformInt(40, 360) * 500;
    const double rate = rng.uniformInt(8, 80) * 100;
    const double stops = rng.stepped(0.0, 6.0, 0.5);
    // The ballast to discharge is 25 % to 45 % of the cargo tonnage, rounded.
    const double ballast = roundTo(w * rng.stepped(0.25, 0.45, 0.01), -2);
    const double pump = rng.uniformInt(6, 60) * 100;
    // The start time is a count of minutes after midnight in 15-minute steps, used by form 1 for
    // the completion clock time.
    const int start = rng.uniformInt(0, 95) * 15;
    const std::string topic = "Loading and deballasting rates";
    const std::string kw =
        "\nKey words: loading rate, deballasting, BLU Code, loading plan, hull stress";
    const std::string bluNote =
        " The BLU Code (resolution A.862(20)) has ship and terminal agree a loading plan in "
        "which deballasting keeps pace with loading, so that the hull stays within its stress and "
        "trim limits.";
    Generated g;
    // All forms store the same parameters; form 4 overwrites the pump rate slot with its own
    // derived value.
    g.p = {double(v), w, rate, stops, ballast, pump, double(start)};
    // The loading time is cargo over rate plus stoppages. Example: 50000 t at 2500 t/h with 2 h of
    // stops gives 22 h.
    const double hours = w / rate + stops;
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              "The terminal will load " + str(w, 0) + " t of " + cargo + " at " +
                                  str(rate, 0) + " t/h, with " + str(stops, 1) +
                                  " h of stoppages for draught checks and trimming. How long will "
                                  "loading take? Answer in hours to one decimal place.",
                              hours, 1, " h", {w / rate, w / rate - stops},
                              "Time = " + str(w, 0) + " / " + str(rate, 0) + " + " + str(stops, 1) +
                                  " = " + str(hours, 1) + " h." + bluNote + kw,
                              1);
    } else if (v == 1) {
        // Completion is kept as minutes from the same midnight as the start, rounded to the whole
        // minute, so it can run past 1440 into the next day.
        const int end = start + static_cast<int>(std::lround(hours * 60.0));
        const int endNoStop = start + static_cast<int>(std::lround(w / rate * 60.0));
        // Minutes of 1440 or more are labelled as the next day. This works only up to two days,
        // which the check on 2880 below enforces.
        auto day = [&](int m) { return hhmm(m) + (m >= 1440 ? " the next day" : " the same day"); };
        std::vector<std::string> cands;
        // The candidates are completion without stoppages, shifts of 60, 90 and 120 minutes, and
        // half the loading time. Any outside two days or within 3 minutes of the answer are
        // dropped.
        for (int m : {endNoStop, end + 60, end - 60, end + 120, end + 90, end - 90,
                      start + static_cast<int>(std::lround(w / rate * 30.0))}) {
            if (m >= 0 && m < 2880 && std::abs(m - end) > 3)
                cands.push_back(day(m));
        }
        // A completion two days or more after the start's midnight starts the template over, since
        // the day wording covers only one day ahead.
        if (end >= 2880)
            return loadingRate(rng);
        g.q = makeQuestion(rng, topic,
                           "Loading of " + str(w, 0) + " t of " + cargo + " starts at " +
                               hhmm(start) + " at " + str(rate, 0) +
                               " t/h, and the loading plan allows " + str(stops, 1) +
                               " h of stoppages. When is completion expected (to the nearest "
                               "minute)?",
                           day(end), cands,
                           "Time = " + str(w, 0) + " / " + str(rate, 0) + " + " + str(stops, 1) +
                               " = " + str(hours, 2) + " h; " + hhmm(start) + " + " +
                               str(hours, 2) + " h = " + day(end) + "." + bluNote + kw,
                           2);
    } else if (v == 2) {
        // Deballasting must finish in the loading time, w / rate, so the rate is ballast x rate /
        // w. Example: 18000 t over 20 h gives 900 t/h.
        const double need = ballast * rate / w;
        g.q = numericQuestion(rng, topic,
                              "A bulk carrier is to load " + str(w, 0) + " t of " + cargo + " at " +
                                  str(rate, 0) + " t/h and must discharge " + str(ballast, 0) +
                                  " t of ballast over the same time. What average deballasting "
                                  "rate is needed? Answer in t/h to the nearest whole number.",
                              need, 0, " t/h", {ballast / rate, w * rate / ballast},
                              "Loading time = " + str(w, 0) + " / " + str(rate, 0) + " = " +
                                  str(w / rate, 2) + " h; deballasting rate = " + str(ballast, 0) +
                                  " / " + str(w / rate, 2) + " = " + str(need, 0) + " t/h." +
                                  bluNote + kw,
                              2);
    } else if (v == 3) {
        // The loading time may not be shorter than the deballasting time, ballast / pump, so the
        // rate is at most w x pump / ballast. Example: 18000 t at 1200 t/h takes 15 h, and 50000 /
        // 15 = 3333 t/h.
        const double most = w * pump / ballast;
        g.q = numericQuestion(
            rng, topic,
            "A bulk carrier is to load " + str(w, 0) + " t of " + cargo + " and discharge " +
                str(ballast, 0) + " t of ballast meanwhile; her ballast pumps deliver " +
                str(pump, 0) +
                " t/h together. What is the highest loading rate she can accept "
                "with deballasting keeping pace? Answer in t/h to the nearest "
                "whole number.",
            most, 0, " t/h", {ballast * pump / w, pump},
            "Deballasting takes " + str(ballast, 0) + " / " + str(pump, 0) + " = " +
                str(ballast / pump, 2) +
                " h; loading must take at least as long: rate = " + str(w, 0) + " / " +
                str(ballast / pump, 2) + " = " + str(most, 0) + " t/h." + bluNote + kw,
            2);
    } else {
        const double load = w / rate;
        // The pump rate is derived from the ballast, the loading time and a drawn factor, then
        // rounded to a multiple of 50 t/h.
        double pmp = ballast / (load * rng.stepped(0.55, 0.90, 0.01));
        pmp = std::round(pmp / 50.0) * 50.0;
        // The stoppage needed is the deballasting time less the loading time, with the rounded
        // pump rate the question quotes.
        const double gap = ballast / pmp - load;
        // A stoppage under 0.3 h starts the template over with fresh draws.
        if (gap < 0.3)
            return loadingRate(rng);
        // The derived pump rate replaces the one drawn earlier, so g.p matches the question.
        g.p[5] = pmp;
        g.q = numericQuestion(rng, topic,
                              "A bulk carrier is to load " + str(w, 0) + " t of " + cargo + " at " +
                                  str(rate, 0) + " t/h and discharge " + str(ballast, 0) +
                                  " t of ballast with pumps delivering " + str(pmp, 0) +
                                  " t/h. For how many hours in all must loading be stopped so "
                                  "that deballasting keeps up? Answer to one decimal place.",
                              gap, 1, " h", {ballast / pmp, load, ballast / pmp + load},
                              "Deballasting takes " + str(ballast, 0) + " / " + str(pmp, 0) +
                                  " = " + str(ballast / pmp, 2) + " h; loading takes " + str(w, 0) +
                                  " / " + str(rate, 0) + " = " + str(load, 2) +
                                  " h; loading must pause " + str(gap, 1) + " h." + bluNote + kw,
                              2);
    }
    return g;
}

// p: form (0 TML from the FMP, 1 moisture content of a sample, 2 water the cargo may take up
// before reaching its TML), FMP % (form 1: wet mass g), dry mass g (form 1), cargo t (form 2),
// moisture content % (form 2), TML % (form 2)
Generated moistureLimit(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    static constexpr const char* kOres[] = {"nickel ore", "iron ore fines", "zinc concentrate",
                                            "copper concentrate", "fluorspar"};
    const std::string ore = rng.pick(std::span<const char* const>(kOres));
    const std::string topic = "Moisture limits of bulk cargoes";
    const std::string kw =
        "\nKey words: IMSBC Code, TML, FMP, moisture content, Group A, liquefaction";
    Generated g;
    if (v == 0) {
        const double fmp = rng.stepped(8.0, 40.0, 0.1);
        g.p = {0.0, fmp, 0.0, 0.0, 0.0, 0.0};
        // The TML is 90 % of the FMP; for example, an FMP of 20.0 % gives 18.0 %.
        g.q = numericQuestion(
            rng, topic,
            "The flow table test of a " + ore + " cargo gives a flow moisture point of " +
                str(fmp, 1) +
                " %. What is its transportable moisture limit? Answer to one decimal "
                "place.",
            0.9 * fmp, 1, " %", {0.8 * fmp, fmp, 1.1 * fmp},
            "IMSBC Code (Appendix 2): by the flow table method the TML is 90 % of the FMP: 0.9 x " +
                str(fmp, 1) + " = " + str(0.9 * fmp, 1) +
                " %. A Group A cargo may be loaded only if its moisture content is below the TML "
                "(section 7.3)." +
                kw,
            1);
    } else if (v == 1) {
        const double wet = rng.uniformInt(400, 1200);
        const double mc = rng.stepped(4.0, 35.0, 0.1);
        // The dry mass is derived from a drawn moisture content and rounded to 0.1 g, so the
        // answer comes out close to that content but not exactly on it.
        const double dry = roundTo(wet * (1.0 - mc / 100.0), 1);
        // Moisture content is taken on the wet mass. Example: 800 g wet and 720 g dry give 80 /
        // 800 = 10.0 %, whereas dividing by the dry mass would give 11.1 %.
        const double ans = (wet - dry) / wet * 100.0;
        g.p = {1.0, wet, dry, 0.0, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "A sample of " + ore + " weighs " + str(wet, 0) + " g as taken and " + str(dry, 1) +
                " g after oven drying. What is its moisture content as the IMSBC Code defines it "
                "(one decimal place)?",
            ans, 1, " %", {(wet - dry) / dry * 100.0, dry / wet * 100.0},
            "IMSBC Code, section 1.7: moisture content is the water as a percentage of the total "
            "wet mass: (" +
                str(wet, 0) + " - " + str(dry, 1) + ") / " + str(wet, 0) +
                " x 100 = " + str(ans, 1) + " %. Dividing by the dry mass overstates it." + kw,
            1);
    } else {
        const double m = rng.uniformInt(100, 1200) * 50;
        const double tml = rng.stepped(8.0, 35.0, 0.1);
        // The moisture content is set 0.5 to 4 percentage points below the TML, so the water the
        // cargo can take up is positive.
        const double mc = roundTo(tml - rng.stepped(0.5, 4.0, 0.1), 1);
        // (m x mc / 100 + x) / (m + x) = TML / 100 solves to x = m (TML - mc) / (100 - TML).
        // Example: 10000 t at 8 % with a TML of 10 % gives 20000 / 90 = 222 t.
        const double w = m * (tml - mc) / (100.0 - tml);
        g.p = {2.0, 0.0, 0.0, m, mc, tml};
        g.q = numericQuestion(
            rng, topic,
            str(m, 0) + " t of " + ore + " is loaded with a moisture content of " + str(mc, 1) +
                " %; its TML is " + str(tml, 1) +
                " %. How much water (rain, or from a wet stockpile) could it take up before its "
                "moisture content reached the TML? Answer to the nearest tonne.",
            w, 0, " t",
            {m * (tml - mc) / 100.0, m * (tml - mc) / tml, m * (tml - mc) / (100.0 - mc)},
            "Water now = " + str(m * mc / 100.0, 0) + " t. (" + str(m * mc / 100.0, 0) +
                " + x) / (" + str(m, 0) + " + x) = " + str(tml / 100.0, 3) +
                " gives x = " + str(m, 0) + " x (" + str(tml, 1) + " - " + str(mc, 1) +
                ") / (100 - " + str(tml, 1) + ") = " + str(w, 0) + " t." + kw,
            2);
    }
    return g;
}

// ---- pollution prevention -------------------------------------------------------------------

// p: form (0 instantaneous rate l/nm, 1 total allowed litres, 2 least speed, 3 highest
// oily-water rate, 4 allowance left after a discharge), oily water m3/h, oil content ppm,
// speed kn, cargo carried m3, hours of discharge (form 4)
Generated oilDischarge(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    const double q = rng.uniformInt(10, 120) * 10;
    const double ppm = rng.uniformInt(10, 400);
    const double speed = rng.stepped(8.0, 16.0, 0.5);
    const double cargo = rng.uniformInt(40, 320) * 500;
    const double hrs = rng.stepped(2.0, 10.0, 0.5);
    // ppm is parts per million, so q m³/h x ppm x 10⁻⁶ m³ is q x ppm / 1000 litres an hour.
    // Example: 500 m³/h at 100 ppm gives 50 l/h.
    const double oilRate = q * ppm / 1000.0;  // litres of oil an hour
    const std::string topic = "Discharge of oil from cargo tank areas";
    const std::string law =
        "MARPOL Annex I, regulation 34.1: outside special areas, more than 50 nm from the nearest "
        "land, en route, with the ODME and slop tanks in operation, at an instantaneous rate of "
        "not more than 30 litres per nautical mile, and in total not more than 1/30 000 of the "
        "particular cargo of which the residue formed a part (a tanker delivered after 31 "
        "December 1979). ";
    const std::string kw =
        "\nKey words: MARPOL Annex I, 30 litres per nautical mile, 1/30 000, "
        "ODME, oil discharge";
    const std::string flow = "The ODME shows oily water going overboard at " + str(q, 0) +
                             " m³/h with an oil content of " + str(ppm, 0) + " ppm. ";
    Generated g;
    // All forms store the same parameters; the hours slot is used only by form 4.
    g.p = {double(v), q, ppm, speed, cargo, hrs};
    if (v == 0) {
        // Litres per mile are the oil rate over the speed. Example: 50 l/h at 12.5 kn gives 4.0
        // l/nm.
        g.q = numericQuestion(
            rng, topic,
            flow + "The ship makes " + str(speed, 1) +
                " kn. What is the instantaneous rate of discharge of oil, in "
                "litres per nautical mile (one decimal place)?",
            oilRate / speed, 1, " l/nm", {q * ppm / speed, oilRate * speed, q * ppm / 1e6 / speed},
            "Oil = " + str(q, 0) + " m³/h x " + str(ppm, 0) +
                " x 10⁻⁶ = " + str(oilRate / 1000.0, 4) + " m³/h = " + str(oilRate, 1) +
                " l/h; per mile = " + str(oilRate, 1) + " / " + str(speed, 1) + " = " +
                str(oilRate / speed, 1) + " l/nm. " + law + kw,
            2);
    } else if (v == 1) {
        // The total allowed is 1/30000 of the cargo volume, converted from m³ to litres. Example:
        // 120000 m³ gives 4 m³, that is 4000 l.
        const double lim = cargo / 30000.0 * 1000.0;
        g.q = numericQuestion(
            rng, topic,
            "A crude oil tanker delivered in 2010 carried " + str(cargo, 0) +
                " m³ of one crude oil. What is the most oil, in litres, that "
                "her slops from this cargo may put into the sea in total? Answer "
                "to the nearest litre.",
            lim, 0, " l",
            {cargo / 15000.0 * 1000.0, cargo / 30000.0 * 100.0, cargo / 3000.0 * 1000.0},
            "Total = " + str(cargo, 0) + " / 30 000 = " + str(cargo / 30000.0, 3) +
                " m³ = " + str(lim, 0) + " litres. " + law + kw,
            1);
    } else if (v == 2) {
        // The least speed keeps the oil per mile at 30 litres: oil rate / 30. Example: 50 l/h
        // needs 1.7 kn.
        g.q = numericQuestion(
            rng, topic,
            flow +
                "What is the least speed at which she may continue this "
                "discharge? Answer in knots to one decimal place.",
            oilRate / 30.0, 1, " kn", {oilRate * 30.0 / 1000.0, q * ppm / 30.0, 30.0 / oilRate},
            "Oil = " + str(q, 0) + " x " + str(ppm, 0) + " / 1000 = " + str(oilRate, 1) +
                " l/h; 30 l/nm requires a speed of at least " + str(oilRate, 1) +
                " / 30 = " + str(oilRate / 30.0, 1) + " kn. " + law + kw,
            2);
    } else if (v == 3) {
        // The highest oily water rate is 30 l/nm times speed, in m³/h, divided by ppm x 10⁻⁶.
        // Example: 12 kn at 100 ppm gives 360 l/h, that is 3600 m³/h.
        const double qmax = 30.0 * speed * 1000.0 / ppm;
        g.q = numericQuestion(
            rng, topic,
            "At " + str(speed, 1) + " kn, with an oil content of " + str(ppm, 0) +
                " ppm in the discharge, what is the highest rate of oily water "
                "she may pump overboard? Answer in m³/h to the nearest whole "
                "number.",
            qmax, 0, " m³/h",
            {30.0 * speed / ppm, 30.0 * 1000.0 / (ppm * speed), 30.0 * speed * 1e6 / ppm},
            "Oil allowed = 30 x " + str(speed, 1) + " = " + str(30.0 * speed, 0) +
                " l/h = " + str(30.0 * speed / 1000.0, 3) +
                " m³/h; oily water = " + str(30.0 * speed / 1000.0, 3) + " / (" + str(ppm, 0) +
                " x 10⁻⁶) = " + str(qmax, 0) + " m³/h. " + law + kw,
            2);
    } else {
        const double lim = cargo / 30000.0 * 1000.0;
        const double out = oilRate * hrs;
        // A discharge that has already used the whole allowance starts the template over, so the
        // allowance left is positive.
        if (out >= lim)
            return oilDischarge(rng);
        g.q = numericQuestion(
            rng, topic,
            flow + "The slops are residues of " + str(cargo, 0) +
                " m³ of crude oil carried by a tanker delivered in 2010. After " + str(hrs, 1) +
                " h of this discharge, how many litres of oil may still be "
                "discharged? Answer to the nearest litre.",
            lim - out, 0, " l", {cargo / 15000.0 * 1000.0 - out, lim - out / 1000.0, lim - q * hrs},
            "Allowed = " + str(cargo, 0) + " / 30 000 m³ = " + str(lim, 0) +
                " l; discharged = " + str(oilRate, 2) + " l/h x " + str(hrs, 1) +
                " h = " + str(out, 0) + " l; left = " + str(lim - out, 0) + " l. " + law + kw,
            2);
    }
    return g;
}

// p: form (0 hours for flow-through, 1 pump rate needed, 2 distance run meanwhile), ballast m3,
// pumps, rate of each pump m3/h, speed kn, leg length nm
Generated ballastExchange(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double vol = rng.uniformInt(30, 600) * 100;
    const int pumps = rng.uniformInt(1, 2);
    const double rate = rng.uniformInt(5, 40) * 100;
    const double speed = rng.stepped(10.0, 16.0, 0.5);
    const double leg = rng.uniformInt(30, 120) * 10;
    // The total pumping rate is the rate of one pump times the number of pumps, one or two.
    const double q = rate * pumps;
    const std::string pumpText = pumps == 1 ? "one ballast pump of " + str(rate, 0) + " m³/h"
                                            : "two ballast pumps of " + str(rate, 0) + " m³/h each";
    const std::string topic = "Ballast water exchange at sea";
    const std::string law =
        "BWM Convention, regulation D-1: exchange of at least 95 % by volume; pumping through "
        "three times the volume of each tank is taken to meet it. Regulation B-4: at least 200 nm "
        "from the nearest land in water at least 200 m deep (50 nm where that is not possible). ";
    const std::string kw =
        "\nKey words: ballast water exchange, flow-through, three volumes, "
        "BWM Convention, D-1";
    // Flow-through pumps three times the ballast volume. Example: 30000 m³ at 2000 m³/h takes 45
    // h. Forms 0 and 2 use this time.
    const double t = 3.0 * vol / q;
    Generated g;
    g.p = {double(v), vol, double(pumps), rate, speed, leg};
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "A ship is to exchange " + str(vol, 0) +
                " m³ of ballast by the flow-through method using " + pumpText +
                ". How long will the exchange take? Answer in hours to one "
                "decimal place.",
            t, 1, " h", {vol / q, 0.95 * vol / q, pumps == 2 ? 3.0 * vol / rate : 1.5 * vol / rate},
            "Flow-through pumps 3 x " + str(vol, 0) + " = " + str(3.0 * vol, 0) + " m³ at " +
                str(q, 0) + " m³/h: " + str(t, 1) + " h. " + law + kw,
            1);
    } else if (v == 1) {
        // The rate needed pumps three volumes in the leg's steaming time, leg / speed. Example:
        // 30000 m³ over 600 nm at 12 kn, that is 50 h, needs 1800 m³/h.
        const double need = 3.0 * vol * speed / leg;
        g.q = numericQuestion(
            rng, topic,
            "A ship's route lies " + str(leg, 0) +
                " nm at more than 200 nm from land in deep water, which she "
                "covers at " +
                str(speed, 1) +
                " kn. What total pumping rate "
                "does the flow-through exchange of " +
                str(vol, 0) +
                " m³ of ballast need to finish within that leg? Answer in m³/h to "
                "the nearest whole number.",
            need, 0, " m³/h",
            {vol * speed / leg, 0.95 * vol * speed / leg, 3.0 * vol * leg / speed / 100.0},
            "Time on the leg = " + str(leg, 0) + " / " + str(speed, 1) + " = " +
                str(leg / speed, 2) + " h; rate = 3 x " + str(vol, 0) + " / " +
                str(leg / speed, 2) + " = " + str(need, 0) + " m³/h. " + law + kw,
            2);
    } else {
        g.q = numericQuestion(rng, topic,
                              "A ship at " + str(speed, 1) + " kn exchanges " + str(vol, 0) +
                                  " m³ of ballast by the flow-through method using " + pumpText +
                                  ". How far does she steam during the exchange? Answer to the "
                                  "nearest nautical mile.",
                              t * speed, 0, " nm",
                              {vol / q * speed, t / speed, 2.0 * vol / q * speed},
                              "Time = 3 x " + str(vol, 0) + " / " + str(q, 0) + " = " + str(t, 2) +
                                  " h; distance = " + str(t, 2) + " x " + str(speed, 1) + " = " +
                                  str(t * speed, 0) + " nm. " + law + kw,
                              2);
    }
    return g;
}

// p: form (0 days to fill, 1 capacity needed, 2 highest discharge rate, 3 hours to empty at that
// rate, 4 minutes until 12 nm off), tank m3 (form 1: days), persons, litres a person a day, speed
// kn, draught m, breadth m, present distance off nm (form 4)
Generated sewageHolding(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    const double tank = rng.uniformInt(10, 80);
    const double n = rng.uniformInt(15, 60);
    const double lpd = rng.pick({70.0, 100.0, 120.0, 150.0});
    const double speed = rng.stepped(4.0, 15.0, 0.5);
    const double d = rng.stepped(5.0, 14.0, 0.1);
    const double b = rng.uniformInt(18, 45);
    const double days = rng.uniformInt(3, 14);
    const double off = rng.stepped(3.0, 10.0, 0.5);
    // The highest discharge rate follows the quoted formula, 0.00926 x speed x draught x breadth.
    // Example: 10 kn, 8 m and 30 m give 22.2 m³/h. Forms 2 and 3 use it.
    const double dr = 0.00926 * speed * d * b;
    const std::string topic = "Sewage holding and discharge";
    const std::string law =
        "MARPOL Annex IV, regulation 11.1: sewage that is not comminuted and disinfected may be "
        "discharged more than 12 nm from the nearest land, from a holding tank, at a moderate "
        "rate while en route at not less than 4 kn; the rate is approved under resolution "
        "MEPC.157(55), DR max = 0.00926 x V x D x B m³/h. ";
    const std::string kw = "\nKey words: MARPOL Annex IV, holding tank, sewage, 12 nautical miles";
    Generated g;
    // Form 1 stores the days in the tank slot, since it asks for the tank size instead.
    g.p = {double(v), v == 1 ? days : tank, n, lpd, speed, d, b, off};
    if (v == 0) {
        // The tank in litres is divided by the daily inflow. Example: 30 m³ with 40 persons at 100
        // l a day gives 30000 / 4000 = 7.5 days.
        const double ans = tank * 1000.0 / (n * lpd);
        g.q = numericQuestion(
            rng, topic,
            "A holding tank of " + str(tank, 0) + " m³ serves " + str(n, 0) +
                " persons producing " + str(lpd, 0) +
                " litres each a day. In how many days will it be full? Answer to "
                "one decimal place.",
            ans, 1, " days",
            {tank * 100.0 / (n * lpd), tank * 1000.0 / lpd, n * lpd / (tank * 1000.0)},
            "Daily inflow = " + str(n, 0) + " x " + str(lpd, 0) + " = " + str(n * lpd, 0) +
                " l = " + str(n * lpd / 1000.0, 2) + " m³; days = " + str(tank, 0) + " / " +
                str(n * lpd / 1000.0, 2) + " = " + str(ans, 1) + ". " + law + kw,
            1);
    } else if (v == 1) {
        const double ans = n * lpd * days / 1000.0;
        g.q = numericQuestion(rng, topic,
                              "A ship with " + str(n, 0) + " persons on board, producing " +
                                  str(lpd, 0) + " litres of sewage each a day, will trade for " +
                                  str(days, 0) +
                                  " days at a time within 12 nm of land. What holding tank "
                                  "capacity does she need? Answer in m³ to one decimal place.",
                              ans, 1, " m³", {n * lpd * days / 100.0, n * lpd / 1000.0},
                              "Capacity = " + str(n, 0) + " x " + str(lpd, 0) + " x " +
                                  str(days, 0) + " / 1000 = " + str(ans, 1) + " m³. " + law + kw,
                              1);
    } else if (v == 2) {
        g.q = numericQuestion(rng, topic,
                              "A ship of breadth " + str(b, 0) + " m and draught " + str(d, 1) +
                                  " m proceeds at " + str(speed, 1) +
                                  " kn more than 12 nm from land. What is the highest rate at "
                                  "which untreated sewage may be discharged from her holding "
                                  "tank? Answer in m³/h to one decimal place.",
                              dr, 1, " m³/h",
                              {0.00926 * speed * b, 0.0926 * speed * d * b, 0.00926 * d * b},
                              "DR max = 0.00926 x " + str(speed, 1) + " x " + str(d, 1) + " x " +
                                  str(b, 0) + " = " + str(dr, 1) + " m³/h. " + law + kw,
                              2);
    } else if (v == 3) {
        // The time to empty a full tank is the tank volume over the highest rate.
        const double t = tank / dr;
        g.q = numericQuestion(
            rng, topic,
            "A full holding tank of " + str(tank, 0) +
                " m³ is to be emptied at "
                "the highest approved rate. The ship, breadth " +
                str(b, 0) + " m, draught " + str(d, 1) + " m, makes " + str(speed, 1) +
                " kn. How many hours will it take? Answer to one "
                "decimal place.",
            t, 1, " h",
            {tank / (0.00926 * speed * b), tank / dr * 60.0, tank / (0.0926 * speed * d * b)},
            "DR max = 0.00926 x " + str(speed, 1) + " x " + str(d, 1) + " x " + str(b, 0) + " = " +
                str(dr, 2) + " m³/h; time = " + str(tank, 0) + " / " + str(dr, 2) + " = " +
                str(t, 1) + " h. " + law + kw,
            2);
    } else {
        // The distance still to cover is 12 nm less the present distance off, which is always
        // under 12 nm here; dividing by speed and multiplying by 60 gives minutes. Example: 6 nm
        // off at 12 kn gives 30 min.
        const double mins = (12.0 - off) / speed * 60.0;
        g.q = numericQuestion(
            rng, topic,
            "A ship is " + str(off, 1) +
                " nm from the nearest land, steaming "
                "directly away from it at " +
                str(speed, 1) +
                " kn. In how many minutes may she start discharging untreated "
                "sewage from her holding tank? Answer to the nearest minute.",
            mins, 0, " min",
            {12.0 / speed * 60.0, (12.0 - off) / speed, (12.0 + off) / speed * 60.0},
            "She must be 12 nm off: (12 - " + str(off, 1) + ") / " + str(speed, 1) +
                " x 60 = " + str(mins, 0) + " min (speed of 4 kn or more). " + law + kw,
            1);
    }
    return g;
}

// p: form (0 minutes to change over, 1 miles before the boundary, 2 sulphur at the boundary),
// system volume m3, consumption m3/h, sulphur of the old fuel %, sulphur of the new fuel %,
// speed kn, hours before the boundary (form 2)
Generated ecaChangeover(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double vs = rng.stepped(4.0, 30.0, 0.5);
    const double c = rng.stepped(0.8, 5.0, 0.1);
    const double s0 = rng.pick({0.50, 0.45, 0.40});
    const double sn = rng.pick({0.05, 0.07, 0.08});
    const double speed = rng.stepped(10.0, 20.0, 0.5);
    // Setting S = Sn + (S0 - Sn) e^(-ct/V) equal to 0.10 gives t = (V / c) ln((S0 - Sn) / (0.10 -
    // Sn)). The new fuel is below 0.10 % and the old above it, so the logarithm is positive.
    // Example: V 10, c 2, 0.50 % to 0.05 % gives 5 ln 9 = 11.0 h.
    const double t = vs / c * std::log((s0 - sn) / (0.10 - sn));
    // The late start is 40 % to 80 % of the full changeover time, so in form 2 the sulphur content
    // at the boundary is still above 0.10 %.
    const double early = roundTo(t * rng.stepped(0.4, 0.8, 0.01), 1);
    const std::string topic = "Fuel changeover before an emission control area";
    const std::string data =
        "The service system holds " + str(vs, 1) +
        " m³ of fuel, fully mixed, and the plant burns " + str(c, 1) +
        " m³/h. The fuel in use has " + str(s0, 2) + " % sulphur and is replaced by a fuel of " +
        str(sn, 2) + " % sulphur, so that the content falls as S = Sn + (S0 - Sn) e^(-ct/V). ";
    const std::string law =
        "MARPOL Annex VI, regulation 14: 0.10 % sulphur inside an emission control area; the "
        "changeover must be complete before entry, following a written procedure, and the volume "
        "of low-sulphur fuel in each tank with the date, time and position of completion are "
        "recorded. ";
    const std::string work = "t = (V / c) ln((S0 - Sn) / (0.10 - Sn)) = (" + str(vs, 1) + " / " +
                             str(c, 1) + ") x ln(" + str(s0 - sn, 2) + " / " + str(0.10 - sn, 2) +
                             ") = " + str(t, 3) + " h. ";
    const std::string kw =
        "\nKey words: emission control area, 0.10 % sulphur, fuel changeover, "
        "MARPOL Annex VI";
    Generated g;
    g.p = {double(v), vs, c, s0, sn, speed, early};
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              data +
                                  "How long does the changeover take to bring the sulphur "
                                  "content down to 0.10 %? Answer to the nearest minute.",
                              t * 60.0, 0, " min",
                              {vs / c * 60.0, vs / c * std::log(s0 / 0.10) * 60.0,
                               vs / c * std::log((s0 - sn) / 0.10) * 60.0},
                              data + work + "= " + str(t * 60.0, 0) + " min. " + law + kw, 2);
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            data + "The ship makes " + str(speed, 1) +
                " kn. At least how many nautical miles before the ECA boundary "
                "must the changeover start? Answer to one decimal place.",
            t * speed, 1, " nm",
            {vs / c * speed, vs / c * std::log(s0 / 0.10) * speed, t * speed / 1.852},
            work + "Distance = " + str(t, 3) + " x " + str(speed, 1) + " = " + str(t * speed, 1) +
                " nm. " + law + kw,
            2);
    } else {
        // The sulphur content after the late start follows from the same exponential law with the
        // shortened time, and always comes out above the limit.
        const double s = sn + (s0 - sn) * std::exp(-c * early / vs);
        g.q = numericQuestion(
            rng, topic,
            data + "The changeover is started only " + str(early, 1) +
                " h before the ship enters the ECA. What is the sulphur content "
                "at the boundary? Answer to three decimal places.",
            s, 3, " %",
            {s0 * std::exp(-c * early / vs), sn + (s0 - sn) * std::exp(-early / (vs * c))},
            "S = " + str(sn, 2) + " + " + str(s0 - sn, 2) + " x e^(-" + str(c, 1) + " x " +
                str(early, 1) + " / " + str(vs, 1) + ") = " + str(s, 3) +
                " %, above the 0.10 % limit: a non-compliance to report. " + law + kw,
            2);
    }
    return g;
}

// p: form (0 least sludge tank capacity, 1 days until the tank reaches a fill limit), K1 (0.01
// or 0.005), daily fuel m3, days, tank m3 (form 1), fill limit % (form 1)
Generated sludgeTank(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const bool hfo = rng.chance(60);
    // The K1 factor follows the fuel type: 0.01 for purified heavy fuel oil and 0.005 otherwise,
    // as the law text states.
    const double k = hfo ? 0.01 : 0.005;
    const double c = rng.stepped(5.0, 120.0, 0.5);
    // The voyage length is drawn only for form 0; 30 days appears twice in the list.
    const double days = v == 0 ? rng.pick({30.0, 30.0, 20.0, 25.0}) : 0.0;
    const double tank = rng.stepped(8.0, 60.0, 0.5);
    const double fill = rng.pick({80.0, 85.0, 90.0});
    const std::string fuel = hfo ? "heavy fuel oil purified before use"
                                 : "marine diesel oil not "
                                   "needing purification";
    const std::string topic = "Sludge tank capacity";
    const std::string law =
        "MARPOL Annex I, regulation 12 and its long-standing guidance: V1 = K1 x C x D, with K1 "
        "0.01 where heavy fuel oil is purified for the main engine and 0.005 for diesel oil or "
        "fuel needing no purification, C the daily fuel consumption (m³) and D the longest voyage "
        "between ports where sludge can be landed (30 days where unknown). ";
    const std::string kw =
        "\nKey words: sludge tank, MARPOL Annex I, regulation 12, oil record "
        "book, K1 C D";
    Generated g;
    g.p = {double(v), k, c, days, tank, fill};
    if (v == 0) {
        // V1 = K1 x C x D. Example: 0.01 x 40 m³ a day x 30 days gives 12.00 m³.
        const double vmin = k * c * days;
        g.q = numericQuestion(
            rng, topic,
            "A ship burns " + str(c, 1) + " m³ a day of " + fuel +
                "; her longest voyage between ports that take sludge is " + str(days, 0) +
                " days. What is the least sludge tank capacity? "
                "Answer in m³ to two decimal places.",
            vmin, 2, " m³", {(hfo ? 0.005 : 0.01) * c * days, k * c, k * c * days * 10.0},
            law + "V1 = " + str(k, 3) + " x " + str(c, 1) + " x " + str(days, 0) + " = " +
                str(vmin, 2) + " m³." + kw,
            1);
    } else {
        // The usable volume up to the fill limit is divided by the daily sludge K1 x C. Example:
        // 20 m³ at 90 % with 0.01 x 40 gives 18 / 0.4 = 45 days.
        const double d = tank * fill / 100.0 / (k * c);
        g.q = numericQuestion(
            rng, topic,
            "A ship burns " + str(c, 1) + " m³ a day of " + fuel +
                " and her sludge builds up at the rate K1 x C of that guidance. "
                "Her empty sludge tank holds " +
                str(tank, 1) + " m³ and is not to be filled beyond " + str(fill, 0) +
                " %. In how many days must sludge be landed? Answer to one decimal "
                "place.",
            d, 1, " days",
            {tank / (k * c), tank * fill / 100.0 / ((hfo ? 0.005 : 0.01) * c),
             tank * fill / 100.0 / c},
            law + "Sludge a day = " + str(k, 3) + " x " + str(c, 1) + " = " + str(k * c, 3) +
                " m³; days = " + str(tank, 1) + " x " + str(fill / 100.0, 2) + " / " +
                str(k * c, 3) + " = " + str(d, 1) + "." + kw,
            2);
    }
    return g;
}

// ---- certificates, drills and safety systems -----------------------------------------------

constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// A date as months since year 0 and a day of the month (1-28, so that adding months never
// needs a shorter month).
std::string dateText(int months, int day) {
    // The month index is months mod 12 and the year is months / 12, so adding twelve moves one
    // year on with the same day. The day is printed as given; callers keep it within 1 to 28.
    return std::to_string(day) + " " + kMonths[months % 12] + " " + std::to_string(months / 12);
}

// p: form (0 annual survey window, 1 renewal within three months before expiry, 2 renewal more
// than three months before expiry, 3 renewal after expiry, 4 longest extension, 5 intermediate
// survey window), certificate, expiry months, expiry day, completion months, completion day,
// anniversary number (form 0)
Generated surveyWindow(Rng& rng) {
    const int v = rng.uniformInt(0, 5);
    static constexpr const char* kCerts[] = {"Cargo Ship Safety Construction Certificate",
                                             "International Load Line Certificate",
                                             "Cargo Ship Safety Equipment Certificate",
                                             "International Oil Pollution Prevention "
                                             "Certificate",
                                             "International Air Pollution Prevention Certificate"};
    // The certificate index picks both the name and the regulations quoted in the law text below.
    const int cert = rng.uniformInt(0, 4);
    // The day of the month is kept to 28 or less, so that every date built by adding months exists
    // in every month.
    const int day = rng.uniformInt(1, 28);
    // The expiry is held as a month count in the form dateText takes. All dates below are built by
    // adding or subtracting months from it.
    const int exp = rng.uniformInt(2027, 2033) * 12 + rng.uniformInt(0, 11);
    // The issue date is taken as five years (60 months) before expiry, the certificate's full
    // term.
    const int issue = exp - 60;
    const std::string name = kCerts[cert];
    const std::string topic = "Survey windows and certificate validity";
    // Index 1 is the load line certificate, indices 3 and 4 are the MARPOL ones, and the rest fall
    // under SOLAS.
    const std::string law =
        cert == 1 ? "Load Line Convention, Articles 14 and 19 (1988 Protocol)"
                  : (cert >= 3 ? "MARPOL harmonised survey regulations (Annex I reg. 6 and 10, "
                                 "Annex VI reg. 5 and 9), which follow SOLAS I/14"
                               : "SOLAS chapter I, regulations 8, 10 and 14");
    const std::string kw =
        "\nKey words: harmonized system of survey and certification, "
        "anniversary date, renewal survey, extension";
    Generated g;
    std::string ques, ans, exp2;
    std::vector<std::string> cands;
    int compM = 0, compD = 0, k = 0;
    // Every window uses the same day of the month at both ends, so only the month counts differ
    // between options.
    auto range = [&](int a, int b) { return dateText(a, day) + " to " + dateText(b, day); };
    if (v == 0 || v == 5) {
        // Form 0 asks about the first, second or fourth anniversary. The intermediate survey is
        // anchored on the second.
        k = v == 0 ? rng.pick({1, 2, 4}) : 2;
        // The anniversary falls k whole years after issue, on the same day.
        const int anniv = issue + 12 * k;
        ques = "A ship's " + name + " was issued on " + dateText(issue, day) + " and expires on " +
               dateText(exp, day) + ". ";
        if (v == 0) {
            ques += "Between which dates must the survey for its " +
                    std::string(k == 1   ? "first"
                                : k == 2 ? "second"
                                         : "fourth") +
                    " anniversary be carried out?";
            // The annual survey window runs three months either side of the anniversary. The
            // candidates shift or narrow that window.
            ans = range(anniv - 3, anniv + 3);
            cands = {range(anniv, anniv + 3), range(anniv - 3, anniv), range(anniv - 1, anniv + 1),
                     range(anniv - 6, anniv + 6)};
            exp2 = law +
                   ": annual surveys within three months before or after each anniversary "
                   "date (" +
                   dateText(anniv, day) + ").";
        } else {
            ques += "Within which dates may its intermediate survey be held?";
            // The intermediate window runs from three months before the second anniversary to
            // three months after the third, that is twelve months later.
            ans = range(anniv - 3, anniv + 12 + 3);
            cands = {range(anniv, anniv + 12), range(anniv - 3, anniv + 3),
                     range(anniv + 12 - 3, anniv + 12 + 3), range(anniv - 6, anniv + 12 + 6)};
            exp2 = law +
                   ": the intermediate survey is held within three months before or after "
                   "the second or third anniversary date, so from three months before "
                   "the second (" +
                   dateText(anniv, day) +
                   ") to three months after the "
                   "third, and takes the place of one annual survey.";
        }
    } else if (v == 4) {
        ques = "A ship's " + name + " expires on " + dateText(exp, day) +
               " while she is at sea on an ocean passage, not a short voyage, bound for the port "
               "where she is to be surveyed. Until what date at most may the Administration "
               "extend it?";
        // The extension runs three months past expiry, the ocean passage case named in the law
        // text. The one-month and longer periods are among the candidates.
        ans = dateText(exp + 3, day);
        cands = {dateText(exp + 1, day), dateText(exp + 6, day), dateText(exp + 5, day),
                 dateText(exp + 12, day)};
        exp2 = law +
               ": a certificate may be extended by up to three months to let the ship "
               "complete her voyage to the port of survey (one month for a ship on short "
               "voyages); the new certificate then runs to five years from the old "
               "expiry date.";
    } else {
        if (v == 1) {
            // Form 1 places completion at most two months before the expiry month. When it falls
            // in the expiry month, its day is no later than the expiry day, so completion is
            // within three months before expiry.
            compM = exp - rng.uniformInt(0, 2);
            compD = compM == exp ? rng.uniformInt(1, day) : rng.uniformInt(1, 28);
        } else if (v == 2) {
            // Form 2 completes four to seven months early, so more than three months before
            // expiry.
            compM = exp - rng.uniformInt(4, 7);
            compD = rng.uniformInt(1, 28);
        } else {
            // Form 3 completes one or two months after expiry, covered by the extension the
            // question mentions.
            compM = exp + rng.uniformInt(1, 2);
            compD = rng.uniformInt(1, 28);
        }
        ques = "A ship's " + name + " expires on " + dateText(exp, day) +
               ". The renewal survey is completed on " + dateText(compM, compD) +
               (v == 3 ? ", the certificate having been extended" : "") +
               ". Until what date at most is the new certificate valid?";
        const std::string fromExpiry = dateText(exp + 60, day);
        const std::string fromComp = dateText(compM + 60, compD);
        // Only completion more than three months early counts the new five years from completion;
        // forms 1 and 3 count them from the old expiry.
        ans = v == 2 ? fromComp : fromExpiry;
        // The candidates take the other starting point, or four, three or five and a quarter
        // years, so each differs from the answer.
        cands = {v == 2 ? fromExpiry : fromComp, dateText(exp + 48, day),
                 dateText(compM + 48, compD), dateText(exp + 63, day), dateText(exp + 36, day)};
        exp2 = law +
               ": when the renewal survey is completed within three months before expiry, "
               "or after expiry, the new certificate runs to five years from the old "
               "expiry date; when it is completed more than three months before expiry, "
               "to five years from completion. Here: " +
               ans + ".";
    }
    g.p = {double(v),     double(cert),  double(exp), double(day),
           double(compM), double(compD), double(k)};
    g.q = makeQuestion(rng, topic, ques, ans, cands, exp2 + kw, v >= 1 && v <= 3 ? 2 : 1);
    return g;
}

// p: form (0 lifeboats with transferable liferafts, 1 lifeboats with liferafts not
// transferable, 2 free-fall lifeboat, 3 liferafts only under 85 m), persons, liferaft capacity,
// transferable (form 3)
Generated survivalCraft(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double n = rng.uniformInt(12, 45);
    const double c = rng.pick({6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 25.0});
    const bool easy = rng.chance(50);
    // The number of liferafts is persons over raft capacity rounded up. The small subtraction
    // stops an exact multiple, such as 24 persons in rafts of 8, from rounding up to an extra
    // raft.
    auto rafts = [&](double persons) { return std::ceil(persons / c - 1e-9); };
    double total = 0;
    std::string setup;
    if (v == 0) {
        // Form 0's liferafts can be moved from side to side, so one set for the total on board
        // suffices.
        total = rafts(n) * c;
        setup =
            "a totally enclosed lifeboat on each side for everyone on board, and liferafts "
            "stowed so as to be easily moved from side to side at a single open deck level";
    } else if (v == 1) {
        // When the liferafts cannot be moved across, form 1 needs a set for the total on each
        // side, which doubles the capacity.
        total = 2 * rafts(n) * c;
        setup =
            "a totally enclosed lifeboat on each side for everyone on board, and liferafts "
            "that cannot be easily moved from side to side";
    } else if (v == 2) {
        total = 2 * rafts(n) * c;
        setup = "a free-fall lifeboat aft for everyone on board, and liferafts on each side";
    } else {
        // For liferafts only: when easily moved, the total on each side; otherwise 150 % on each
        // side, rounded up to whole rafts. Example: 24 persons in rafts of 8 give 48 or 72
        // persons.
        total = easy ? 2 * rafts(n) * c : 2 * rafts(1.5 * n) * c;
        setup = std::string("a length of 80 m (not a tanker) and liferafts only, ") +
                (easy ? "stowed so as to be easily moved from side to side at one open deck level"
                      : "which cannot be easily moved from side to side");
    }
    const std::string topic = "Survival craft capacity for a cargo ship";
    // The candidate totals are the answer plus or minus one or more rafts, or doubled. A candidate
    // is kept only when it is at least one raft and differs from the answer by more than 3.5
    // persons.
    std::vector<double> wrong = {total + c, total - c, total + 2 * c, total * 2, total + 3 * c};
    std::vector<std::string> cands;
    auto text = [](double x) { return fixed(x, 0) + " persons"; };
    for (double w : wrong) {
        if (w >= c && std::fabs(w - total) > 3.5)
            cands.push_back(text(w));
    }
    Generated g;
    g.p = {double(v), n, c, easy ? 1.0 : 0.0};
    g.q = makeQuestion(
        rng, topic,
        "A cargo ship carrying " + str(n, 0) + " persons has " + setup + ". The liferafts are of " +
            str(c, 0) +
            " persons each. What is the least total liferaft capacity she must carry "
            "(in whole liferafts)?",
        text(total), cands,
        "SOLAS III/31.1: lifeboats on each side for the total on board, plus liferafts for the "
        "total, on each side unless they can be easily moved from side to side; a free-fall "
        "lifeboat for the total, plus liferafts for the total on each side; a cargo ship under "
        "85 m (other than a tanker) may carry liferafts only, for the total on each side, raised "
        "to 150 % on each side unless they can be easily moved across. Here that needs " +
            fixed(total / c, 0) + " liferafts of " + str(c, 0) + ", " + text(total) +
            ".\nKey words: SOLAS III/31, liferafts, lifeboats, free-fall, side-to-side transfer",
        2);
    return g;
}

struct DrillRule {
    // This text names the drill or launching in the question.
    const char* what;
    // The interval in months is added to the last date to give the answer date.
    int months;
    // The citation and interval wording open the explanation.
    const char* rule;
};
// Seven rules, indexed by forms 0 to 6 of drillDates.
constexpr std::array<DrillRule, 7> kDrills{{
    {"enclosed space entry and rescue drill", 2, "SOLAS III/19.3.6: at least every two months"},
    {"launching of each lifeboat, with its assigned crew, to manoeuvre in the water", 3,
     "SOLAS III/19.3.4.3: at least once every three months"},
    {"launching of the free-fall lifeboat with its crew (no simulated launching is arranged)", 6,
     "SOLAS III/19.3.4.4: at least once every six months (12 months where simulated launching "
     "is done every six months)"},
    {"launching of the rescue boat with its assigned crew", 3,
     "SOLAS III/19.3.4.6: each month where reasonable, and in any case at least once every three "
     "months"},
    {"emergency steering drill", 3, "SOLAS V/26.4: at least once every three months"},
    {"on-board training in the use of the davit-launched liferafts", 4,
     "SOLAS III/19.4.3: at intervals of not more than four months"},
    {"abandon ship drill for every crew member", 1, "SOLAS III/19.3.3: every month"},
}};

// p: form (0-6 a drill of kDrills: latest next date; 7 drill on leaving port), last months,
// last day, crew (form 7), new crew (form 7)
Generated drillDates(Rng& rng) {
    const int v = rng.uniformInt(0, 7);
    const std::string topic = "Planning drills and launchings";
    const int day = rng.uniformInt(1, 28);
    // The date of the last drill is a month count in the form dateText takes.
    const int last = rng.uniformInt(2026, 2030) * 12 + rng.uniformInt(0, 11);
    Generated g;
    if (v < 7) {
        // Forms 0 to 6 index the rule table directly.
        const DrillRule& d = kDrills[static_cast<std::size_t>(v)];
        std::vector<std::string> cands;
        // The candidates are the fixed set of intervals, less the rule's own, so no option repeats
        // the answer.
        for (int m : {1, 2, 3, 4, 6, 12}) {
            if (m != d.months)
                cands.push_back(dateText(last + m, day));
        }
        g.p = {double(v), double(last), double(day), 0.0, 0.0};
        g.q = makeQuestion(rng, topic,
                           "The last " + std::string(d.what) + " on board was on " +
                               dateText(last, day) +
                               ". By what date at the latest must the next one be held?",
                           dateText(last + d.months, day), cands,
                           std::string(d.rule) + ": so by " + dateText(last + d.months, day) +
                               ". Drills are recorded in the official log-book.\nKey words: "
                               "drills, SOLAS III/19, training, launching",
                           1);
        return g;
    }
    const double crew = rng.uniformInt(16, 40);
    // The new joiners number from one to half the crew.
    const double fresh = rng.uniformInt(1, static_cast<int>(crew * 0.5));
    // The 24-hour rule applies only when the new joiners exceed 25 % of the crew.
    const bool over = fresh / crew > 0.25;
    const std::string key = over ? "Within 24 hours of leaving port"
                                 : "Within the month since the last drills, as usual";
    g.p = {7.0, double(last), double(day), crew, fresh};
    g.q = makeQuestion(
        rng, topic,
        "Of a crew of " + str(crew, 0) + ", " + str(fresh, 0) +
            " joined in this port and have not taken part in an abandon ship and fire drill on "
            "board this ship in the previous month. When must those drills be held?",
        key,
        {over ? "Within the month since the last drills, as usual"
              : "Within 24 hours of leaving port",
         "Before the ship leaves port, in every case", "Within 7 days of leaving port"},
        "SOLAS III/19.3.3: drills are held within 24 hours of leaving port if more than 25 % of "
        "the crew have not taken part in drills on board that ship in the previous month. " +
            str(fresh, 0) + " / " + str(crew, 0) + " = " + str(fresh / crew * 100.0, 1) + " %, " +
            (over ? "more" : "not more") +
            " than 25 %.\nKey words: abandon ship drill, fire drill, 25 % of the crew",
        1);
    return g;
}

// p: form (0 machinery space kg, 1 cylinders for a machinery space, 2 cargo space kg, 3
// machinery discharge rate kg/min, 4 cargo space discharge rate kg/min), volume excluding the
// casing m3, volume including the casing m3 (form 2: largest hold), cylinder kg, CO2 kg
// (forms 3-4)
Generated co2Quantity(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    const double vEx = rng.uniformInt(20, 160) * 50;
    // The volume including the casing is 5 % to 40 % above the one excluding it, rounded to tens
    // of m³.
    const double vIn = roundTo(vEx * rng.stepped(1.05, 1.40, 0.01), -1);
    const double cyl = rng.pick({45.0, 45.0, 50.0});
    const double hold = rng.uniformInt(40, 400) * 50;
    const double mass = rng.uniformInt(100, 1500) * 10;
    // The machinery space charge takes the larger of 40 % excluding the casing and 35 % including
    // it, over 0.56 m³ per kg. Example: 4000 and 5000 m³ give max(1600, 1750) / 0.56 = 3125 kg.
    const double mach = std::max(0.40 * vEx, 0.35 * vIn) / 0.56;
    const std::string topic = "Fixed CO2 system quantities";
    const std::string law =
        "FSS Code, chapter 5, 2.2: for cargo spaces, gas for 30 % of the gross volume of the "
        "largest protected cargo space; for machinery spaces, the larger of 40 % of the gross "
        "volume excluding the casing and 35 % including it; 0.56 m³ of free gas per kg; 85 % "
        "discharged within 2 minutes into machinery spaces, two thirds within 10 minutes into "
        "container and general cargo spaces. ";
    const std::string kw = "\nKey words: CO2 flooding, FSS Code, free gas volume, machinery space";
    const std::string mdata = "An engine room has a gross volume of " + str(vEx, 0) +
                              " m³ excluding the casing and " + str(vIn, 0) + " m³ including it. ";
    const std::string mwork = "40 % x " + str(vEx, 0) + " = " + str(0.40 * vEx, 0) +
                              " m³; 35 % x " + str(vIn, 0) + " = " + str(0.35 * vIn, 0) +
                              " m³; the larger / 0.56 = " + str(mach, 0) + " kg. ";
    // The smaller of the two volumes is computed only to serve as one of the other values.
    const double low = std::min(0.40 * vEx, 0.35 * vIn) / 0.56;
    Generated g;
    // Form 2 stores the hold volume in the slot that the machinery forms use for the volume
    // including the casing.
    g.p = {double(v), vEx, v == 2 ? hold : vIn, cyl, mass};
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              mdata +
                                  "What mass of CO2 must the fixed system hold for it? Answer "
                                  "to the nearest kilogram.",
                              mach, 0, " kg",
                              {low, std::max(0.40 * vEx, 0.35 * vIn) * 0.56, 0.30 * vIn / 0.56},
                              law + mwork + kw, 2);
    } else if (v == 1) {
        // The number of cylinders is the charge over cylinder mass, rounded up. The small
        // subtraction keeps an exact multiple from gaining a cylinder. Example: 3125 / 45 = 69.4
        // gives 70.
        const double n = std::ceil(mach / cyl - 1e-9);
        g.q = numericQuestion(
            rng, topic,
            mdata + "How many " + str(cyl, 0) + " kg CO2 cylinders are needed at least?", n, 0,
            " cylinders",
            {std::ceil(low / cyl), std::ceil(0.30 * vIn / 0.56 / cyl), std::ceil(mach / cyl * 1.5)},
            law + mwork + "Cylinders = " + str(mach, 0) + " / " + str(cyl, 0) +
                ", rounded up: " + str(n, 0) + "." + kw,
            2);
    } else if (v == 2) {
        // Cargo spaces need gas for 30 % of the largest hold's gross volume, converted to kg at
        // 0.56 m³ per kg.
        g.q = numericQuestion(rng, topic,
                              "The largest cargo hold protected by a ship's CO2 system has a gross "
                              "volume of " +
                                  str(hold, 0) +
                                  " m³. What mass of CO2 is needed for it? Answer to "
                                  "the nearest kilogram.",
                              0.30 * hold / 0.56, 0, " kg",
                              {0.30 * hold * 0.56, 0.40 * hold / 0.56, hold / 0.56},
                              law + "30 % x " + str(hold, 0) +
                                  " / 0.56 = " + str(0.30 * hold / 0.56, 0) + " kg." + kw,
                              1);
    } else if (v == 3) {
        // The average rate discharges 85 % of the charge in 2 minutes.
        g.q = numericQuestion(rng, topic,
                              "A machinery space CO2 system holds " + str(mass, 0) +
                                  " kg. At what average rate must it discharge to meet the FSS "
                                  "Code? Answer in kg/min to the nearest whole number.",
                              0.85 * mass / 2.0, 0, " kg/min",
                              {mass / 2.0, 0.85 * mass / 10.0, 2.0 / 3.0 * mass / 2.0},
                              law + "85 % x " + str(mass, 0) +
                                  " / 2 min = " + str(0.85 * mass / 2.0, 0) + " kg/min." + kw,
                              1);
    } else {
        // The average rate discharges two thirds of the charge in 10 minutes.
        g.q = numericQuestion(rng, topic,
                              "The CO2 charge for a general cargo hold is " + str(mass, 0) +
                                  " kg. At what average rate must the system discharge to meet the "
                                  "FSS Code? Answer in kg/min to one decimal place.",
                              2.0 / 3.0 * mass / 10.0, 1, " kg/min",
                              {mass / 10.0, 0.85 * mass / 2.0, 2.0 / 3.0 * mass / 2.0},
                              law + "2/3 x " + str(mass, 0) + " / 10 min = " +
                                  str(2.0 / 3.0 * mass / 10.0, 1) + " kg/min." + kw,
                              1);
    }
    return g;
}

// p: form (0 foam solution rate, 1 concentrate needed), breadth m, cargo tank length m, largest
// tank area m2, area forward of the largest monitor m2, inert gas fitted (0/1), concentrate %
Generated deckFoam(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double b = rng.uniformInt(20, 60);
    const double len = rng.uniformInt(80, 280);
    const double tankA = roundTo(b * rng.stepped(0.3, 1.0, 0.01) * rng.uniformInt(15, 45), 0);
    const double monA = roundTo(b * rng.stepped(0.5, 1.0, 0.01) * rng.uniformInt(20, 60), 0);
    const bool ig = rng.chance(70);
    const double conc = rng.pick({3.0, 6.0});
    // The three rates are 0.6 l/min over the deck area, 6 over the largest tank, and 3 over the
    // monitor's area with a floor of 1250 l/min. Example: 40 by 200 m gives 4800, a tank of 600 m²
    // gives 3600, and 1000 m² gives 3000.
    const double r1 = 0.6 * b * len, r2 = 6.0 * tankA, r3 = std::max(3.0 * monA, 1250.0);
    // The greatest of the three rates governs; in the example, 4800 l/min.
    const double rate = std::max({r1, r2, r3});
    const std::string topic = "Deck foam system for a tanker";
    const std::string data =
        "A tanker's cargo tank deck is " + str(b, 0) + " m wide over a cargo tank length of " +
        str(len, 0) + " m; her largest tank has a horizontal area of " + str(tankA, 0) +
        " m², and the largest monitor protects " + str(monA, 0) + " m² forward of it. ";
    const std::string law =
        "FSS Code, chapter 14, 2.1.2: the foam solution rate is the greatest of 0.6 l/min per m² "
        "of cargo tank deck area, 6 l/min per m² of the largest tank's horizontal area, and 3 "
        "l/min per m² of the area protected by the largest monitor (not less than 1,250 l/min); "
        "concentrate for 20 minutes with an inert gas system, 30 minutes without. ";
    const std::string work = "0.6 x " + str(b * len, 0) + " = " + str(r1, 0) + "; 6 x " +
                             str(tankA, 0) + " = " + str(r2, 0) + "; 3 x " + str(monA, 0) + " = " +
                             str(3.0 * monA, 0) + " (at least 1,250): rate = " + str(rate, 0) +
                             " l/min. ";
    const std::string kw =
        "\nKey words: deck foam, FSS Code chapter 14, foam concentrate, "
        "application rate";
    Generated g;
    g.p = {double(v), b, len, tankA, monA, ig ? 1.0 : 0.0, conc};
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              data +
                                  "What foam solution rate must the system supply? Answer in "
                                  "l/min to the nearest whole number.",
                              rate, 0, " l/min",
                              {r1 + r2 + r3, std::min({r1, r2, r3}), 6.0 * b * len},
                              law + work + kw, 2);
    } else {
        // Concentrate must last 20 minutes with an inert gas system and 30 without.
        const double mins = ig ? 20.0 : 30.0;
        // Concentrate is rate x minutes x percentage. Example: 4800 l/min x 20 x 3 % gives 2880 l.
        const double c = rate * mins * conc / 100.0;
        g.q = numericQuestion(rng, topic,
                              data + "The ship " + (ig ? "has" : "has no") +
                                  " inert gas system and uses " + str(conc, 0) +
                                  " % concentrate. How much concentrate must she carry? Answer in "
                                  "litres to the nearest whole number.",
                              c, 0, " l",
                              {rate * (ig ? 30.0 : 20.0) * conc / 100.0, rate * mins,
                               rate * mins * (conc == 3.0 ? 6.0 : 3.0) / 100.0},
                              law + work + "Concentrate = " + str(rate, 0) + " x " + str(mins, 0) +
                                  " x " + str(conc / 100.0, 2) + " = " + str(c, 0) + " l." + kw,
                              2);
    }
    return g;
}

// p: form (0 duration, 1 time to the warning whistle, 2 pressure after a time, 3 working time
// at the scene), cylinder water capacity l, pressure bar, consumption l/min, whistle bar,
// minutes (form 2: elapsed; form 3: travel each way)
Generated breathingAir(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double cap = rng.pick({6.0, 6.8, 9.0});
    const double p = rng.pick({200.0, 300.0});
    const double q = rng.pick({35.0, 40.0, 50.0, 60.0});
    // The whistle pressure is fixed at 55 bar, matching the law text.
    const double wh = 55.0;
    const double mins = rng.uniformInt(3, 12);
    const std::string topic = "Breathing apparatus air endurance";
    const std::string data = "A breathing apparatus cylinder of " + str(cap, 1) +
                             " litres water capacity is charged to " + str(p, 0) +
                             " bar; the wearer uses " + str(q, 0) + " l/min of air. ";
    const std::string law =
        "FSS Code, chapter 3, 2.1.2: a self-contained breathing apparatus holds at least 1,200 l "
        "of free air, enough for at least 30 minutes; the warning whistle sounds at about 55 bar. ";
    const std::string kw = "\nKey words: SCBA, free air volume, warning whistle, fire team";
    // Free air is taken as water capacity times pressure. Example: 6.8 l at 300 bar gives 2040 l,
    // lasting 51 min at 40 l/min.
    const double free = cap * p;
    Generated g;
    g.p = {double(v), cap, p, q, wh, mins};
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic, data + "For how long will the air last? Answer to the nearest minute.",
            free / q, 0, " min", {cap * (p - wh) / q, p / q, free / q / 2.0},
            law + "Free air = " + str(cap, 1) + " x " + str(p, 0) + " = " + str(free, 0) +
                " l; time = " + str(free, 0) + " / " + str(q, 0) + " = " + str(free / q, 0) +
                " min." + kw,
            1);
    } else if (v == 1) {
        // Only air above the whistle pressure counts. Example: 6.8 x 245 = 1666 l, about 42 min at
        // 40 l/min.
        g.q = numericQuestion(rng, topic,
                              data + "The warning whistle sounds at " + str(wh, 0) +
                                  " bar. After how many minutes? Answer to the nearest minute.",
                              cap * (p - wh) / q, 0, " min", {free / q, cap * wh / q, (p - wh) / q},
                              law + "Air down to the whistle = " + str(cap, 1) + " x (" +
                                  str(p, 0) + " - " + str(wh, 0) + ") = " + str(cap * (p - wh), 0) +
                                  " l; time = " + str(cap * (p - wh) / q, 0) + " min." + kw,
                              1);
    } else if (v == 2) {
        // The pressure drop is the air used over the water capacity. Example: 40 l/min for 10 min
        // uses 400 l, that is 58.8 bar, leaving 241 bar.
        const double left = p - q * mins / cap;
        g.q = numericQuestion(
            rng, topic,
            data + "What pressure should the gauge show after " + str(mins, 0) +
                " minutes? Answer in bar to the nearest whole number.",
            left, 0, " bar", {p - q * mins / 10.0, q * mins / cap, p - mins * cap},
            law + "Air used = " + str(q, 0) + " x " + str(mins, 0) + " = " + str(q * mins, 0) +
                " l = " + str(q * mins / cap, 0) + " bar in this cylinder; " + str(p, 0) + " - " +
                str(q * mins / cap, 0) + " = " + str(left, 0) + " bar." + kw,
            1);
    } else {
        // Working time is the time to the whistle less travel both ways.
        const double work = cap * (p - wh) / q - 2.0 * mins;
        // Under 3 minutes of working time starts the template over.
        if (work < 3.0)
            return breathingAir(rng);
        g.q = numericQuestion(
            rng, topic,
            data + "The team needs " + str(mins, 0) +
                " minutes to reach the scene and as long to come back, and must "
                "be out before the whistle at " +
                str(wh, 0) +
                " bar. How long can they work at the scene? Answer to the "
                "nearest minute.",
            work, 0, " min", {cap * (p - wh) / q - mins, free / q - 2.0 * mins, cap * (p - wh) / q},
            law + "Time to the whistle = " + str(cap * (p - wh) / q, 1) + " min; less " +
                str(2.0 * mins, 0) + " min of travel = " + str(work, 0) + " min." + kw,
            2);
    }
    return g;
}

// ---- hull strength --------------------------------------------------------------------------

// p: form (0 midship BM, cargo amidships; 1 shear force at the hold ends; 2 midship BM, cargo
// split between the end holds; 3 midship BM as a percentage of the permissible), length m,
// lightship t, cargo t, hold length m, permissible BM t-m (form 3)
Generated bargeBending(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double L = rng.uniformInt(40, 120);
    const double light = rng.uniformInt(20, 200) * 10;
    const double w = rng.uniformInt(50, 600) * 10;
    // The hold length is 15 % to 40 % of the barge length, rounded to whole metres.
    const double l = roundTo(L * rng.stepped(0.15, 0.40, 0.01), 0);
    const std::string topic = "Shear force and bending moment of a loaded barge";
    const std::string base = "A box barge " + str(L, 0) +
                             " m long, of even construction with a "
                             "lightship of " +
                             str(light, 0) +
                             " t spread evenly along her length, floats on an even keel. ";
    const std::string note =
        " Buoyancy and lightship are spread evenly, so only the cargo's "
        "departure from an even spread bends the hull.";
    const std::string kw =
        "\nKey words: shear force, bending moment, hogging, sagging, "
        "distribution of weight and buoyancy";
    // Lightship and its buoyancy cancel everywhere, leaving the cargo's buoyancy spread over L
    // against the cargo in l. For half the barge: BM = (w / 2)(L / 4 - l / 4) = w (L - l) / 8.
    // Example: 2000 t, 80 m, 20 m gives 15000 t-m, sagging. Forms 0 and 3 use it.
    const double bmMid = w * (L - l) / 8.0;
    Generated g;
    g.p = {double(v), L, light, w, l, 0.0};
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            base + str(w, 0) + " t of cargo is loaded evenly in a hold " + str(l, 0) +
                " m long amidships. What is the bending moment amidships? Answer "
                "in t-m to the nearest whole number.",
            bmMid, 0, " t-m", {w * L / 8.0, w * (L - l) / 4.0, (w + light) * (L - l) / 8.0},
            "Half the barge: buoyancy " + str((w + light) / 2.0, 0) + " t at L/4, lightship " +
                str(light / 2.0, 0) + " t at L/4, cargo " + str(w / 2.0, 0) +
                " t at l/4 from amidships. BM = (w / 2)(L / 4 - l / 4) = " + str(w, 0) + " x (" +
                str(L, 0) + " - " + str(l, 0) + ") / 8 = " + str(bmMid, 0) + " t-m, sagging." +
                note + kw,
            2);
    } else if (v == 1) {
        // Outside the hold, each metre carries buoyancy w / L with no cargo. At the bulkhead the
        // shear is that over (L - l) / 2. Example: 2000 / 80 x 30 = 750 t.
        const double sf = w / L * (L - l) / 2.0;
        g.q = numericQuestion(
            rng, topic,
            base + str(w, 0) + " t of cargo is loaded evenly in a hold " + str(l, 0) +
                " m long amidships. What is the shear force at the hold's end "
                "bulkheads? Answer in tonnes to the nearest whole number.",
            sf, 0, " t", {w / 2.0, w * l / L / 2.0, (w + light) / L * (L - l) / 2.0},
            "From the end of the barge to the bulkhead, (L - l) / 2 = " + str((L - l) / 2.0, 1) +
                " m carries a surplus of buoyancy of w / L = " + str(w / L, 2) +
                " t/m: SF = " + str(w / L, 2) + " x " + str((L - l) / 2.0, 1) + " = " + str(sf, 0) +
                " t, the greatest "
                "along the barge." +
                note + kw,
            2);
    } else if (v == 2) {
        // Two end holds each l long would overlap if 2l reached L, so such a draw starts the
        // template over.
        if (2.0 * l >= L)
            return bargeBending(rng);
        // With the cargo at the ends the buoyancy surplus acts nearer amidships, giving a hog of w
        // (L - 2l) / 8. Example: 2000 t, 80 m, 20 m gives 10000 t-m.
        const double hog = w * (L - 2.0 * l) / 8.0;
        g.q = numericQuestion(
            rng, topic,
            base + str(w, 0) +
                " t of cargo is split equally between two end holds, "
                "each " +
                str(l, 0) +
                " m long and reaching to the barge's ends. What is the bending "
                "moment amidships? Answer in t-m to the nearest whole number.",
            hog, 0, " t-m", {w * (L - l) / 8.0, w * (L - 2.0 * l) / 4.0, w * L / 8.0},
            "Half the barge: buoyancy surplus over the lightship w / 2 at L/4, cargo w / 2 at (L - "
            "l) / 2 "
            "from amidships. BM = (w / 2)((L - l) / 2 - L / 4) = w (L - 2l) / 8 = " +
                str(w, 0) + " x (" + str(L, 0) + " - " + str(2.0 * l, 0) +
                ") / 8 = " + str(hog, 0) + " t-m, hogging." + note + kw,
            2);
    } else {
        // The permissible moment is 80 % to 160 % of the actual one, rounded to tens, so the
        // percentage used may exceed 100.
        const double perm = roundTo(bmMid * rng.stepped(0.8, 1.6, 0.01), -1);
        g.p[5] = perm;
        g.q = numericQuestion(
            rng, topic,
            base + str(w, 0) + " t of cargo is loaded evenly in a hold " + str(l, 0) +
                " m long amidships. The permissible still-water bending moment is " + str(perm, 0) +
                " t-m. What percentage of it is used? Answer to one "
                "decimal place.",
            bmMid / perm * 100.0, 1, " %",
            {w * L / 8.0 / perm * 100.0, perm / bmMid * 100.0, w * (L - l) / 4.0 / perm * 100.0},
            "BM = " + str(w, 0) + " x (" + str(L, 0) + " - " + str(l, 0) +
                ") / 8 = " + str(bmMid, 0) + " t-m = " + str(bmMid / perm * 100.0, 1) +
                " % of the permissible; over 100 % the plan must change." + note + kw,
            2);
    }
    return g;
}

// p: form (0 most cargo in a hold by tank top strength, 1 highest pile, 2 load of a planned
// pile t/m2), permissible load t/m2, hold floor m2, stowage factor m3/t, planned height m
Generated tankTopLoad(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    static constexpr const char* kBulk[] = {"iron ore", "coal", "bauxite", "manganese ore",
                                            "steel scrap"};
    const std::string cargo = rng.pick(std::span<const char* const>(kBulk));
    const double perm = rng.stepped(10.0, 30.0, 0.5);
    const double area = rng.uniformInt(20, 90) * 10;
    const double sf = rng.stepped(0.30, 1.40, 0.01);
    const double h = rng.stepped(3.0, 14.0, 0.5);
    const std::string topic = "Tank top loading of a bulk carrier";
    const std::string law =
        "The loading manual and SOLAS XII give each hold's permissible tank top load and cargo "
        "mass; a pile's load per square metre is its height divided by the stowage factor. ";
    const std::string kw =
        "\nKey words: tank top strength, permissible load, stowage factor, "
        "local strength, bulk carrier";
    Generated g;
    g.p = {double(v), perm, area, sf, h};
    // The mass is the permissible load per m² times the floor area, which needs the cargo trimmed
    // level. The stowage factor does not enter.
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "A hold's tank top, " + str(area, 0) + " m² in area, may carry " + str(perm, 1) +
                " t/m². What is the most " + cargo +
                " that may be loaded in it, trimmed level? Answer to the nearest tonne.",
            perm * area, 0, " t", {perm * area / sf, perm * area * sf},
            law + "Mass = " + str(perm, 1) + " x " + str(area, 0) + " = " + str(perm * area, 0) +
                " t." + kw,
            1);
    } else if (v == 1) {
        // A pile's load per m² is its height over the stowage factor, so the highest pile is load
        // x SF. Example: 20 t/m² at 0.5 m³/t gives 10 m.
        g.q =
            numericQuestion(rng, topic,
                            "A hold's tank top may carry " + str(perm, 1) + " t/m². How high may " +
                                cargo + " of stowage factor " + str(sf, 2) +
                                " m³/t be piled on it? Answer in metres to two decimal places.",
                            perm * sf, 2, " m", {perm / sf, perm * sf * 1.025},
                            law + "Height = load x stowage factor = " + str(perm, 1) + " x " +
                                str(sf, 2) + " = " + str(perm * sf, 2) + " m." + kw,
                            1);
    } else {
        // The load is height over stowage factor, compared in the explanation with the permissible
        // load. Example: 8 m at 0.5 gives 16 t/m².
        g.q = numericQuestion(
            rng, topic,
            "A loading plan piles " + cargo + " of stowage factor " + str(sf, 2) + " m³/t to " +
                str(h, 1) + " m in a hold whose tank top may carry " + str(perm, 1) +
                " t/m². What load does the pile put on the tank top? "
                "Answer in t/m² to one decimal place.",
            h / sf, 1, " t/m²", {h * sf, h / sf * 1.025},
            law + "Load = " + str(h, 1) + " / " + str(sf, 2) + " = " + str(h / sf, 1) + " t/m², " +
                (h / sf > perm ? "above" : "within") + " the " + str(perm, 1) + " t/m² allowed." +
                kw,
            1);
    }
    return g;
}

// p: form (0 damage sum, 1 years left, 2 cycles a year), cycles n1, endurance N1, cycles n2,
// endurance N2, years in service (form 1), hours at sea a year (form 2), wave period s (form 2)
Generated fatigueDamage(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double n1 = rng.uniformInt(5, 90) * 1e5, big1 = rng.uniformInt(20, 200) * 1e6;
    const double n2 = rng.uniformInt(1, 50) * 1e4, big2 = rng.uniformInt(2, 40) * 1e6;
    const double yrs = rng.uniformInt(4, 15);
    const double hrs = rng.uniformInt(40, 80) * 100;
    const double per = rng.stepped(6.0, 12.0, 0.5);
    const std::string topic = "Fatigue damage of hull details";
    const std::string kw =
        "\nKey words: fatigue, Palmgren-Miner rule, stress cycles, crack, "
        "structural detail";
    // The Palmgren-Miner sum adds each range's cycles over its endurance. Example: 2 million of
    // 100 million plus 0.1 million of 10 million gives 0.02 + 0.01 = 0.03.
    const double dmg = n1 / big1 + n2 / big2;
    // Counts are written in millions to one decimal, which is also the precision the question
    // shows.
    auto sci = [](double x) { return fixed(x / 1e6, 1) + " million"; };
    const std::string data = "A hatch corner detail has taken " + sci(n1) +
                             " cycles of a stress range "
                             "it can endure " +
                             sci(big1) + " times, and " + sci(n2) +
                             " cycles of a larger range it can endure " + sci(big2) + " times. ";
    const std::string miner =
        "Palmgren-Miner rule: damage D = Σ n / N, failure expected at D = 1. ";
    Generated g;
    g.p = {double(v), n1, big1, n2, big2, yrs, hrs, per};
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            data +
                "Using the Palmgren-Miner rule, what is the damage sum so far? "
                "Answer to three decimal places.",
            dmg, 3, "", {n1 / big1, (n1 + n2) / (big1 + big2), n1 / big2 + n2 / big1},
            miner + str(n1 / 1e6, 1) + " / " + str(big1 / 1e6, 0) + " + " + str(n2 / 1e6, 2) +
                " / " + str(big2 / 1e6, 0) + " = " + str(dmg, 3) + "." + kw,
            2);
    } else if (v == 1) {
        // A damage sum of 0.95 or more starts the template over, so some life remains.
        if (dmg >= 0.95)
            return fatigueDamage(rng);
        // At a constant rate the remaining damage 1 - D takes yrs x (1 - D) / D years. Example: D
        // 0.25 after 5 years gives 15 years.
        const double left = yrs * (1.0 - dmg) / dmg;
        g.q = numericQuestion(
            rng, topic,
            data + "This took " + str(yrs, 0) +
                " years of service. At the same rate, how many more years until the "
                "Palmgren-Miner damage sum reaches 1? Answer to one decimal place.",
            left, 1, " years", {yrs / dmg, yrs * dmg, yrs * (1.0 - dmg)},
            miner + "D = " + str(dmg, 4) + " in " + str(yrs, 0) + " years; " +
                "remaining = " + str(yrs, 0) + " x (1 - " + str(dmg, 4) + ") / " + str(dmg, 4) +
                " = " + str(left, 1) + " years." + kw,
            2);
    } else {
        // Each wave period is one cycle. Example: 6000 h x 3600 / 8 s gives 2.7 million.
        const double cyc = hrs * 3600.0 / per;
        g.q = numericQuestion(
            rng, topic,
            "A ship spends " + str(hrs, 0) +
                " hours a year at sea in waves of mean "
                "period " +
                str(per, 1) +
                " s. About how many wave-induced stress cycles does "
                "her hull take a year? Answer in millions to two decimal places.",
            cyc / 1e6, 2, " million",
            {hrs * 1800.0 / per / 1e6, hrs * 3600.0 * per / 1e8, 8760.0 * 3600.0 / per / 1e6},
            "Cycles = seconds at sea / period = " + str(hrs, 0) + " x 3600 / " + str(per, 1) +
                " = " + str(cyc / 1e6, 2) +
                " million. Such counts, with the stress range "
                "of each, feed the Palmgren-Miner sum D = Σ n / N." +
                kw,
            1);
    }
    return g;
}

// ---- propulsion plant from the bridge -------------------------------------------------------

// p: form (0 daily consumption at a new speed, 1 fuel for a passage at a new speed, 2 highest
// speed the fuel allows, 3 fuel saved by slowing), speed kn, daily consumption t, new speed kn,
// distance nm, fuel available t (form 2)
Generated voyageSpeed(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double v1 = rng.stepped(11.0, 22.0, 0.5);
    double v2 = v1;
    // The new speed is redrawn until it differs from the present one by at least 1 kn.
    while (std::fabs(v2 - v1) < 1.0)
        v2 = rng.stepped(9.0, 22.0, 0.5);
    const double c1 = rng.stepped(18.0, 120.0, 0.5);
    const double dist = rng.uniformInt(60, 600) * 10;
    const std::string topic = "Economic speed and the cube law";
    const std::string law =
        "Propeller law: power, and so fuel a day, vary as the cube of speed; fuel for a given "
        "distance varies as the square, since the time at sea varies inversely with speed. ";
    const std::string kw =
        "\nKey words: cube law, daily consumption, voyage consumption, "
        "economic speed, slow steaming";
    const std::string data =
        "At " + str(v1, 1) + " kn a ship burns " + str(c1, 1) + " t of fuel a day. ";
    Generated g;
    g.p = {double(v), v1, c1, v2, dist, 0.0};
    // Daily consumption varies as the cube of speed. Example: 60 t a day at 15 kn becomes 30.7 t
    // at 12 kn.
    const double c2 = c1 * std::pow(v2 / v1, 3);
    // Passage fuel is daily consumption times days at sea. Example: 3600 nm at 12 kn is 12.5 days,
    // so about 384 t.
    const double f2 = c2 * dist / (24.0 * v2);
    const double f1 = c1 * dist / (24.0 * v1);
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              data + "What will she burn a day at " + str(v2, 1) +
                                  " kn? Answer in tonnes to one decimal place.",
                              c2, 1, " t",
                              {c1 * std::pow(v2 / v1, 2), c1 * v2 / v1, c1 * std::pow(v1 / v2, 3)},
                              law + "C2 = C1 (V2 / V1)³ = " + str(c1, 1) + " x (" + str(v2, 1) +
                                  " / " + str(v1, 1) + ")³ = " + str(c2, 1) + " t a day." + kw,
                              1);
    } else if (v == 1) {
        g.q = numericQuestion(rng, topic,
                              data + "How much fuel will a passage of " + str(dist, 0) +
                                  " nm take at " + str(v2, 1) + " kn? Answer to the nearest tonne.",
                              f2, 0, " t",
                              {c1 * std::pow(v2 / v1, 3) * dist / (24.0 * v1), f1,
                               c1 * std::pow(v2 / v1, 2) * dist / (24.0 * v2)},
                              law + "Daily at " + str(v2, 1) + " kn = " + str(c2, 2) +
                                  " t; days = " + str(dist, 0) + " / (24 x " + str(v2, 1) +
                                  ") = " + str(dist / (24.0 * v2), 3) + "; fuel = " + str(f2, 0) +
                                  " t." + kw,
                              2);
    } else if (v == 2) {
        // The fuel available is 55 % to 95 % of what the passage needs at the present speed, so
        // the answer is a lower speed.
        const double avail = roundTo(f1 * rng.stepped(0.55, 0.95, 0.01), 0);
        // Passage fuel varies as the square of speed, so V = V1 √(available / needed). Example:
        // 384 t of 600 t gives 15 x 0.8 = 12 kn.
        const double vmax = v1 * std::sqrt(avail / f1);
        g.p[5] = avail;
        g.q = numericQuestion(
            rng, topic,
            data + "She has " + str(avail, 0) +
                " t available, beyond her reserve, "
                "for a passage of " +
                str(dist, 0) +
                " nm. What is the highest speed she can keep? "
                "Answer in knots to one decimal place.",
            vmax, 1, " kn",
            {v1 * std::cbrt(avail / f1), v1 * avail / f1, v1 * std::pow(avail / f1, 2)},
            law + "Fuel for the passage at " + str(v1, 1) + " kn = " + str(c1, 1) + " x " +
                str(dist, 0) + " / (24 x " + str(v1, 1) + ") = " + str(f1, 1) +
                " t. V = " + str(v1, 1) + " x √(" + str(avail, 0) + " / " + str(f1, 1) +
                ") = " + str(vmax, 1) + " kn." + kw,
            2);
    } else {
        const double lo = std::min(v1, v2);
        const double flo = c1 * std::pow(lo / v1, 3) * dist / (24.0 * lo);
        const double hiF = std::max(v1, v2) == v1 ? f1 : f2;
        const double hi = std::max(v1, v2);
        g.p[3] = lo;
        // The saving form goes ahead only when the drawn new speed is lower than the present one.
        // Otherwise the template starts over, so hi is always the present speed and hiF the
        // passage fuel at it.
        if (lo == v1) {
            return voyageSpeed(rng);
        }
        g.q = numericQuestion(
            rng, topic,
            data + "How much fuel is saved on a passage of " + str(dist, 0) +
                " nm by making it at " + str(lo, 1) +
                " kn instead? Answer to the "
                "nearest tonne.",
            hiF - flo, 0, " t",
            {(c1 - c1 * std::pow(lo / hi, 3)) * dist / (24.0 * hi), hiF - hiF * lo / hi,
             hiF - c1 * std::pow(lo / v1, 3) * dist / (24.0 * v1)},
            law + "At " + str(hi, 1) + " kn: " + str(hiF, 1) + " t; at " + str(lo, 1) +
                " kn: " + str(hiF, 1) + " x (" + str(lo, 1) + " / " + str(hi, 1) +
                ")² = " + str(flo, 1) + " t; saved " + str(hiF - flo, 0) + " t." + kw,
            2);
    }
    return g;
}

// p: form (0 bunkers to order, 1 fuel on arrival, 2 sea days the fuel allows), fuel on board t,
// sea consumption t/day, port consumption t/day, distance nm, speed kn, port days, reserve days
Generated bunkerPlan(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double rob = rng.uniformInt(50, 1500);
    const double sea = rng.stepped(15.0, 90.0, 0.5);
    const double port = rng.stepped(2.0, 8.0, 0.5);
    const double dist = rng.uniformInt(80, 1100) * 10;
    const double speed = rng.stepped(11.0, 20.0, 0.5);
    const double pdays = rng.uniformInt(1, 6);
    const double res = rng.uniformInt(3, 7);
    // Sea days are the distance over speed times 24. Example: 3600 nm at 15 kn gives 10 days.
    const double sdays = dist / (24.0 * speed);
    // Fuel needed adds sea fuel, port fuel and the reserve days at sea consumption. Example: 400 +
    // 15 + 160 = 575 t.
    const double need = sdays * sea + pdays * port + res * sea;
    const std::string topic = "Bunker planning for the next voyage";
    const std::string data = "Fuel on board " + str(rob, 0) + " t; consumption " + str(sea, 1) +
                             " t a day at sea and " + str(port, 1) + " t a day in port. ";
    const std::string kw =
        "\nKey words: bunkers, endurance, reserve, fuel on board, voyage planning";
    Generated g;
    g.p = {double(v), rob, sea, port, dist, speed, pdays, res};
    const std::string work = "Sea days = " + str(dist, 0) + " / (24 x " + str(speed, 1) +
                             ") = " + str(sdays, 2) + "; sea fuel " + str(sdays * sea, 1) +
                             " t, port fuel " + str(pdays * port, 1) + " t";
    if (v == 0) {
        // The order form goes ahead only when the need exceeds the fuel on board by more than 50
        // t.
        if (need <= rob + 50)
            return bunkerPlan(rng);
        g.q = numericQuestion(
            rng, topic,
            data + "The next voyage is " + str(dist, 0) + " nm at " + str(speed, 1) + " kn with " +
                str(pdays, 0) +
                " days in port at the far end, and "
                "the company requires a reserve of " +
                str(res, 0) +
                " days' sea consumption on arrival back at the bunker "
                "port. How much must be ordered? Answer to the nearest tonne.",
            need - rob, 0, " t", {need, need - rob - res * sea, sdays * sea - rob},
            work + ", reserve " + str(res * sea, 1) + " t: total " + str(need, 1) + " t; order " +
                str(need, 1) + " - " + str(rob, 0) + " = " + str(need - rob, 0) + " t." + kw,
            2);
    } else if (v == 1) {
        // Fuel on arrival is what is left after the port days and sea days.
        const double left = rob - sdays * sea - pdays * port;
        if (left <= 20)
            return bunkerPlan(rng);
        g.q = numericQuestion(
            rng, topic,
            data + "She is to steam " + str(dist, 0) + " nm at " + str(speed, 1) + " kn after " +
                str(pdays, 0) +
                " more days in port. How much fuel will remain on arrival? Answer "
                "to the nearest tonne.",
            left, 0, " t",
            {rob - sdays * sea, rob - dist / speed * sea, rob - sdays * sea - pdays * sea},
            work + "; remaining = " + str(rob, 0) + " - " + str(sdays * sea + pdays * port, 1) +
                " = " + str(left, 0) + " t." + kw,
            2);
    } else {
        // The usable fuel excludes the reserve, and dividing it by sea consumption gives the days
        // she can steam.
        const double days = (rob - res * sea) / sea;
        if (days <= 1.0)
            return bunkerPlan(rng);
        g.q = numericQuestion(
            rng, topic,
            data + "Keeping a reserve of " + str(res, 0) +
                " days' sea consumption, for how many days can she steam? Answer to "
                "one decimal place.",
            days, 1, " days", {rob / sea, (rob - res * port) / sea, rob / sea - res / 2.0},
            "Usable fuel = " + str(rob, 0) + " - " + str(res, 0) + " x " + str(sea, 1) + " = " +
                str(rob - res * sea, 1) + " t; days = " + str(rob - res * sea, 1) + " / " +
                str(sea, 1) + " = " + str(days, 1) + "." + kw,
            1);
    }
    return g;
}

// p: form (0 revolutions for a speed, 1 apparent slip, 2 expected speed, 3 engine distance a
// day), pitch m, rpm, speed kn, slip %
Generated propellerPlan(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double pitch = rng.stepped(3.5, 9.0, 0.05);
    const double slip = rng.stepped(2.0, 15.0, 0.5);
    const double rpm = rng.uniformInt(55, 130);
    // Engine speed is pitch times rpm times 60 in metres an hour, over 1852 m per mile. Example: 6
    // m at 100 rpm gives 19.44 kn.
    const double eng = pitch * rpm * 60.0 / 1852.0;  // engine speed kn
    // The log speed is the engine speed less the slip, rounded to 0.1 kn. Form 1 recovers a slip
    // close to, but not exactly, the drawn one.
    const double speed = roundTo(eng * (1.0 - slip / 100.0), 1);
    const std::string topic = "Propeller revolutions and slip for passage planning";
    const std::string kw = "\nKey words: apparent slip, pitch, engine speed, revolutions";
    Generated g;
    g.p = {double(v), pitch, rpm, speed, slip};
    if (v == 0) {
        const double want = rng.stepped(10.0, 20.0, 0.5);
        // The rpm are found by inverting both steps: want / (1 - slip) is the engine speed, x 1852
        // / (60 x pitch). Example: 15 kn at 5 % slip with a 6 m pitch gives 81.2 rpm.
        const double n = want * 1852.0 / (60.0 * pitch * (1.0 - slip / 100.0));
        g.p[3] = want;
        g.q = numericQuestion(
            rng, topic,
            "To make an ETA the ship must keep " + str(want, 1) + " kn. The propeller pitch is " +
                str(pitch, 2) + " m and the expected apparent slip " + str(slip, 1) +
                " %. What revolutions must be ordered? Answer in rpm to one "
                "decimal place.",
            n, 1, " rpm",
            {want * 1852.0 / (60.0 * pitch), want * 1852.0 / (60.0 * pitch * (1.0 + slip / 100.0))},
            "Engine speed needed = " + str(want, 1) + " / (1 - " + str(slip / 100.0, 3) +
                ") = " + str(want / (1.0 - slip / 100.0), 3) +
                " kn; rpm = " + str(want / (1.0 - slip / 100.0), 3) + " x 1852 / (60 x " +
                str(pitch, 2) + ") = " + str(n, 1) + "." + kw,
            2);
    } else if (v == 1) {
        // Apparent slip is taken on the engine speed: (engine - log) / engine.
        const double s = (eng - speed) / eng * 100.0;
        g.q = numericQuestion(rng, topic,
                              "Pitch " + str(pitch, 2) + " m, " + str(rpm, 0) +
                                  " rpm, speed by log " + str(speed, 1) +
                                  " kn. What is the apparent slip? Answer as a "
                                  "percentage to one decimal place.",
                              s, 1, " %", {(eng - speed) / speed * 100.0, speed / eng * 100.0},
                              "Engine speed = " + str(pitch, 2) + " x " + str(rpm, 0) +
                                  " x 60 / 1852 = " + str(eng, 3) + " kn; slip = (" + str(eng, 3) +
                                  " - " + str(speed, 1) + ") / " + str(eng, 3) +
                                  " x 100 = " + str(s, 1) + " %." + kw,
                              2);
    } else if (v == 2) {
        const double exp = eng * (1.0 - slip / 100.0);
        g.q = numericQuestion(
            rng, topic,
            "Pitch " + str(pitch, 2) + " m, " + str(rpm, 0) + " rpm, expected apparent slip " +
                str(slip, 1) +
                " %. What speed should the passage plan assume? Answer in knots to "
                "one decimal place.",
            exp, 1, " kn",
            {eng, eng * (1.0 + slip / 100.0), pitch * rpm * 60.0 / 1000.0 * (1.0 - slip / 100.0)},
            "Engine speed = " + str(pitch, 2) + " x " + str(rpm, 0) +
                " x 60 / 1852 = " + str(eng, 3) + " kn; x (1 - " + str(slip / 100.0, 3) +
                ") = " + str(exp, 1) + " kn." + kw,
            1);
    } else {
        // Engine distance ignores slip: engine speed times 24. Example: 19.44 kn gives 466.5 nm.
        const double d = eng * 24.0;
        g.q =
            numericQuestion(rng, topic,
                            "Pitch " + str(pitch, 2) + " m, average " + str(rpm, 0) +
                                " rpm over a full day. What is the engine distance for the day? "
                                "Answer to one decimal place.",
                            d, 1, " nm",
                            {d * (1.0 - slip / 100.0), pitch * rpm * 60.0 * 24.0 / 1000.0,
                             pitch * rpm * 24.0 / 1852.0},
                            "Engine distance = pitch x rpm x 60 x 24 / 1852 = " + str(pitch, 2) +
                                " x " + str(rpm, 0) + " x 1440 / 1852 = " + str(d, 1) + " nm." + kw,
                            1);
    }
    return g;
}

// p: form (0 power at a new speed, 1 power at a new displacement, 2 speed at a new displacement
// with the same power), displacement t, speed kn, power kW, new speed kn or new displacement t
Generated admiralty(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double disp = rng.uniformInt(100, 1500) * 100;
    const double speed = rng.stepped(12.0, 22.0, 0.5);
    const double pw = rng.uniformInt(40, 400) * 100;
    double x = 0;
    const std::string topic = "Admiralty coefficient: power, speed and displacement";
    const std::string law =
        "Admiralty coefficient C = Δ^(2/3) V³ / P stays nearly constant for a ship at similar "
        "draughts and speeds. ";
    const std::string kw = "\nKey words: Admiralty coefficient, shaft power, displacement, speed";
    const std::string data = "At " + str(disp, 0) + " t displacement and " + str(speed, 1) +
                             " kn a ship needs " + str(pw, 0) + " kW. ";
    Generated g;
    if (v == 0) {
        // The new speed is redrawn until it is at least 1 kn from the old one.
        do
            x = rng.stepped(10.0, 22.0, 0.5);
        while (std::fabs(x - speed) < 1.0);
        // At the same displacement, power varies as the cube of speed. Example: 10000 kW at 15 kn
        // becomes 5120 kW at 12 kn.
        const double p2 = pw * std::pow(x / speed, 3);
        g.p = {0.0, disp, speed, pw, x};
        g.q = numericQuestion(
            rng, topic,
            data + "What power will she need at " + str(x, 1) +
                " kn at the same displacement? Answer in kW to the nearest whole "
                "number.",
            p2, 0, " kW",
            {pw * std::pow(x / speed, 2), pw * x / speed, pw * std::pow(speed / x, 3)},
            law + "P2 = P1 (V2 / V1)³ = " + str(pw, 0) + " x (" + str(x, 1) + " / " +
                str(speed, 1) + ")³ = " + str(p2, 0) + " kW." + kw,
            1);
    } else if (v == 1) {
        // The new displacement is redrawn until it is at least 8 % from the old one.
        do
            x = rng.uniformInt(100, 1500) * 100;
        while (std::fabs(x - disp) < 0.08 * disp);
        // At the same speed, power varies as displacement to the 2/3. Example: 50000 to 60000 t
        // gives x 1.129.
        const double p2 = pw * std::pow(x / disp, 2.0 / 3.0);
        g.p = {1.0, disp, speed, pw, x};
        g.q = numericQuestion(
            rng, topic,
            data + "What power will she need for the same speed at " + str(x, 0) +
                " t? Answer in kW to the nearest whole number.",
            p2, 0, " kW",
            {pw * x / disp, pw * std::pow(x / disp, 1.5), pw * std::pow(disp / x, 2.0 / 3.0)},
            law + "P2 = P1 (Δ2 / Δ1)^(2/3) = " + str(pw, 0) + " x (" + str(x, 0) + " / " +
                str(disp, 0) + ")^(2/3) = " + str(p2, 0) + " kW." + kw,
            2);
    } else {
        do
            x = rng.uniformInt(100, 1500) * 100;
        while (std::fabs(x - disp) < 0.08 * disp);
        // With power constant, Δ^(2/3) V³ stays fixed, so V2 = V1 (Δ1 / Δ2)^(2/9). Example: 50000
        // to 60000 t at 15 kn gives 14.40 kn.
        const double v2 = speed * std::pow(disp / x, 2.0 / 9.0);
        g.p = {2.0, disp, speed, pw, x};
        g.q = numericQuestion(
            rng, topic,
            data + "What speed will the same power give at " + str(x, 0) +
                " t? Answer in knots to two decimal places.",
            v2, 2, " kn",
            {speed * std::pow(disp / x, 1.0 / 3.0), speed * std::pow(disp / x, 2.0 / 3.0),
             speed * std::pow(x / disp, 2.0 / 9.0)},
            law + "V2 = V1 (Δ1 / Δ2)^(2/9) = " + str(speed, 1) + " x (" + str(disp, 0) + " / " +
                str(x, 0) + ")^(2/9) = " + str(v2, 2) + " kn." + kw,
            2);
    }
    return g;
}

// p: form (0 CO2 from one fuel, 1 CO2 from two fuels, 2 EEOI), fuel t, Cf, second fuel t, Cf2,
// cargo t, distance nm
Generated carbonIntensity(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    struct Fuel {
        const char* name;
        // The carbon factor is tonnes of CO2 per tonne of fuel, matching the figures in the law
        // text.
        double cf;
    };
    static constexpr std::array<Fuel, 4> kFuels{{{"heavy fuel oil", 3.114},
                                                 {"light fuel oil", 3.151},
                                                 {"marine gas oil", 3.206},
                                                 {"LNG", 2.750}}};
    // The first fuel comes from the first two entries and the second from the last two, so the two
    // fuels always differ.
    const Fuel& f1 = kFuels[static_cast<std::size_t>(rng.uniformInt(0, 1))];
    const Fuel& f2 = kFuels[static_cast<std::size_t>(rng.uniformInt(2, 3))];
    const double m1 = rng.uniformInt(50, 2000) * 1.0;
    const double m2 = rng.uniformInt(5, 200) * 1.0;
    const double cargo = rng.uniformInt(50, 1800) * 100;
    const double dist = rng.uniformInt(50, 1200) * 10;
    const std::string topic = "CO2 emissions and the operational carbon indicator";
    const std::string law =
        "MARPOL Annex VI, chapter 4, and the IMO guidelines (MEPC.308(73), MEPC.364(79)): CO2 = "
        "fuel mass x carbon factor Cf (t CO2 per t fuel: HFO 3.114, LFO 3.151, MGO 3.206, LNG "
        "2.750); EEOI = CO2 / (cargo x distance). ";
    const std::string kw = "\nKey words: CO2 emission, carbon factor, EEOI, CII, SEEMP";
    Generated g;
    g.p = {double(v), m1, f1.cf, m2, f2.cf, cargo, dist};
    // Form 0 counts only the first fuel; forms 1 and 2 add the second. Example: 500 t of heavy
    // fuel oil gives 1557 t.
    const double co2 = m1 * f1.cf + (v >= 1 ? m2 * f2.cf : 0.0);
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "On a voyage a ship burnt " + str(m1, 0) + " t of " + f1.name +
                ". How much CO2 did she emit, with the IMO carbon factor? Answer to "
                "the nearest tonne.",
            co2, 0, " t", {m1 * 3.667, m1 / f1.cf},
            law + "CO2 = " + str(m1, 0) + " x " + fixed(f1.cf, 3) + " = " + str(co2, 0) + " t." +
                kw,
            1);
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            "On a voyage a ship burnt " + str(m1, 0) + " t of " + f1.name + " and " + str(m2, 0) +
                " t of " + f2.name +
                ". How much CO2 did she emit, with the IMO carbon factors? Answer "
                "to the nearest tonne.",
            co2, 0, " t", {(m1 + m2) * f1.cf, m1 * f1.cf, (m1 + m2) * f2.cf},
            law + "CO2 = " + str(m1, 0) + " x " + fixed(f1.cf, 3) + " + " + str(m2, 0) + " x " +
                fixed(f2.cf, 3) + " = " + str(co2, 0) + " t." + kw,
            2);
    } else {
        // EEOI is in grams of CO2 per tonne-mile, hence the factor of a million. Example: 1557 t
        // over 50000 t and 5000 nm gives 6.23 g.
        const double eeoi = co2 * 1e6 / (cargo * dist);
        g.q = numericQuestion(
            rng, topic,
            "A ship carried " + str(cargo, 0) + " t of cargo " + str(dist, 0) + " nm, burning " +
                str(m1, 0) + " t of " + f1.name + " and " + str(m2, 0) + " t of " + f2.name +
                ". What is her EEOI for the voyage, in grams of CO2 per tonne-mile? "
                "Answer to two decimal places.",
            eeoi, 2, " g/t-nm",
            {(m1 + m2) * 1e6 / (cargo * dist), m1 * f1.cf * 1e6 / (cargo * dist)},
            law + "CO2 = " + str(co2, 1) + " t = " + str(co2 * 1e6, 0) +
                " g; EEOI = " + str(co2 * 1e6, 0) + " / (" + str(cargo, 0) + " x " + str(dist, 0) +
                ") = " + str(eeoi, 2) + " g/t-nm." + kw,
            2);
    }
    return g;
}

// p: form (0 generators to run, 1 load on each, 2 spare power before another must start),
// electrical load kW, rating kW, sets running (forms 1-2), load limit % (forms 0, 2)
Generated generatorPlan(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double rating = rng.pick({450.0, 600.0, 800.0, 1000.0, 1250.0, 1600.0, 2000.0});
    const double limit = rng.pick({80.0, 85.0, 90.0});
    const int sets = rng.uniformInt(2, 3);
    // The shared load is 45 % to 95 % of the running sets' total rating, rounded to tens of kW.
    const double load = roundTo(rating * sets * rng.stepped(0.45, 0.95, 0.01), -1);
    const std::string topic = "Generator load sharing for manoeuvring";
    const std::string kw =
        "\nKey words: diesel generators, load sharing, parallel running, "
        "blackout prevention";
    Generated g;
    g.p = {double(v), load, rating, double(sets), limit};
    if (v == 0) {
        const double big = roundTo(rating * rng.stepped(1.2, 3.2, 0.01), -1);
        // The number of sets is the load over each set's allowed share, rounded up. Example: 2000
        // kW with 800 kW sets at 85 % gives 2000 / 680 = 2.94, so 3.
        const double n = std::ceil(big / (rating * limit / 100.0) - 1e-9);
        // The expected manoeuvring load replaces the shared load in the stored parameters.
        g.p[1] = big;
        std::vector<std::string> cands;
        auto text = [&](double k) {
            return fixed(k, 0) + (k == 1 ? " generator (" : " generators (") +
                   fixed(k * rating, 0) + " kW)";
        };
        // The candidates are one set fewer or more, two more, and the count without the load
        // limit, dropping any below one or equal to the answer.
        for (double k : {n - 1, n + 1, n + 2, std::ceil(big / rating - 1e-9)})
            if (k >= 1 && k != n)
                cands.push_back(text(k));
        g.q = makeQuestion(
            rng, topic,
            "For the passage of a channel with bow thrusters in use the expected load "
            "is " +
                str(big, 0) + " kW. Each generator is rated " + str(rating, 0) +
                " kW and, by company instructions, none is to carry more than " + str(limit, 0) +
                " % of its rating. How many must be on the board?",
            text(n), cands,
            "Each may carry " + str(rating, 0) + " x " + str(limit / 100.0, 2) + " = " +
                str(rating * limit / 100.0, 0) + " kW; " + str(big, 0) + " / " +
                str(rating * limit / 100.0, 0) + " = " + str(big / (rating * limit / 100.0), 2) +
                ", rounded up: " + str(n, 0) + "." + kw,
            1);
    } else if (v == 1) {
        // Equal sharing gives each set load / sets, expressed as a percentage of its rating.
        const double each = load / sets / rating * 100.0;
        g.q = numericQuestion(
            rng, topic,
            std::to_string(sets) + " generators of " + str(rating, 0) + " kW share a load of " +
                str(load, 0) +
                " kW equally. What percentage of its rating does each carry? Answer "
                "to one decimal place.",
            each, 1, " %",
            {load / rating * 100.0, load / (sets * rating), load / (sets + 1) / rating * 100.0},
            "Each carries " + str(load, 0) + " / " + std::to_string(sets) + " = " +
                str(load / sets, 1) + " kW = " + str(each, 1) + " % of " + str(rating, 0) + " kW." +
                kw,
            1);
    } else {
        // The spare power is the total allowed load less the present load. Example: 2 x 800 x 85 %
        // - 1000 = 360 kW.
        const double spare = sets * rating * limit / 100.0 - load;
        // Under 20 kW of spare power starts the template over.
        if (spare < 20.0)
            return generatorPlan(rng);
        g.q = numericQuestion(
            rng, topic,
            std::to_string(sets) + " generators of " + str(rating, 0) + " kW carry " +
                str(load, 0) + " kW. Another is started when any would exceed " + str(limit, 0) +
                " % of its rating. How much more load can be switched on first? "
                "Answer in kW to the nearest whole number.",
            spare, 0, " kW",
            {sets * rating - load, rating * limit / 100.0 - load / sets,
             (sets + 1) * rating * limit / 100.0 - load},
            "Limit = " + std::to_string(sets) + " x " + str(rating, 0) + " x " +
                str(limit / 100.0, 2) + " = " + str(sets * rating * limit / 100.0, 0) +
                " kW; spare = " + str(spare, 0) + " kW." + kw,
            1);
    }
    return g;
}

// ---- medical care ---------------------------------------------------------------------------

// p: form (0 volume to draw for a dose, 1 dose by body mass then volume, 2 dose by mass capped
// at the adult maximum, 3 ampoules for a course), dose mg (forms 0, 3) or mg/kg (1, 2),
// strength mg/ml, body mass kg, maximum mg (form 2), ampoule ml (form 3), doses a day (form 3),
// days (form 3)
Generated injectionVolume(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    struct Drug {
        const char* name;
        // The drug's concentration in mg per ml divides the dose to give the volume.
        double strength;  // mg/ml
        // The fixed adult dose is used by forms 0 and 3.
        double dose;      // mg
        // The dose per kg of body mass is used by forms 1 and 2.
        double perKg;     // mg/kg
        // The largest single dose caps form 2's weight-based dose.
        double maxMg;
        // The ampoule volume sets the milligrams per ampoule in form 3.
        double ampMl;
    };
    static constexpr std::array<Drug, 5> kDrugs{
        {{"ceftriaxone (reconstituted)", 250.0, 1000.0, 25.0, 2000.0, 4.0},
         {"morphine", 10.0, 10.0, 0.1, 10.0, 1.0},
         {"metoclopramide", 5.0, 10.0, 0.15, 10.0, 2.0},
         {"diclofenac", 25.0, 75.0, 1.0, 75.0, 3.0},
         {"gentamicin", 40.0, 240.0, 5.0, 400.0, 2.0}}};
    const Drug& d = kDrugs[static_cast<std::size_t>(rng.uniformInt(0, 4))];
    const double mass = rng.uniformInt(45, 120);
    const std::string topic = "Injection doses from the medicine chest";
    const std::string kw =
        "\nKey words: dose, strength mg/ml, volume to inject, medical advice, "
        "International Medical Guide for Ships";
    const std::string note =
        " Doses are given only as the radio medical advice (TMAS) or the ship's medical guide "
        "directs, and recorded.";
    Generated g;
    if (v == 0) {
        // The dose is the drug's dose scaled by a half, one or one and a half; 1.0 appears twice
        // in the list.
        const double dose = d.dose * rng.pick({0.5, 1.0, 1.0, 1.5});
        // Volume is dose over strength. Example: 1000 mg at 250 mg/ml gives 4.00 ml.
        const double ml = dose / d.strength;
        g.p = {0.0, dose, d.strength, mass, 0.0, 0.0, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "Radio medical advice is to give " + str(dose, 0) + " mg of " + d.name + ", which is " +
                str(d.strength, 0) +
                " mg/ml. What volume is drawn up? Answer in ml to two decimal places.",
            ml, 2, " ml", {d.strength / dose, ml * 10.0},
            "Volume = dose / strength = " + str(dose, 0) + " / " + str(d.strength, 0) + " = " +
                str(ml, 2) + " ml." + note + kw,
            1);
    } else if (v <= 2) {
        const double dose = mass * d.perKg;
        const double given = v == 2 ? std::min(dose, d.maxMg) : dose;
        // Form 2 is kept only when the weight-based dose exceeds the cap, so that the cap actually
        // applies. Example: 90 kg at 1 mg/kg of a 75 mg cap gives 75 mg, that is 3.00 ml at 25
        // mg/ml.
        if (v == 2 && dose <= d.maxMg)
            return injectionVolume(rng);
        const double ml = given / d.strength;
        g.p = {double(v), d.perKg, d.strength, mass, v == 2 ? d.maxMg : 0.0, 0.0, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "A patient of " + str(mass, 0) + " kg is to have " + fixed(d.perKg, 2) + " mg/kg of " +
                d.name + " (" + str(d.strength, 0) + " mg/ml)" +
                (v == 2 ? ", not exceeding " + str(d.maxMg, 0) + " mg in one dose"
                        : std::string()) +
                ". What volume is given? Answer in ml to two decimal places.",
            ml, 2, " ml",
            {dose / d.strength * (v == 2 ? 1.0 : 10.0), d.perKg / d.strength, mass / d.strength},
            "Dose = " + str(mass, 0) + " x " + fixed(d.perKg, 2) + " = " + str(dose, 1) + " mg" +
                (v == 2
                     ? ", above the " + str(d.maxMg, 0) + " mg maximum, so " + str(given, 0) + " mg"
                     : std::string()) +
                "; volume = " + str(given, 1) + " / " + str(d.strength, 0) + " = " + str(ml, 2) +
                " ml." + note + kw,
            2);
    } else {
        const double perDay = rng.uniformInt(1, 3);
        const double days = rng.uniformInt(3, 10);
        const double dose = d.dose;
        // The milligrams in one ampoule are strength times ampoule volume.
        const double perAmp = d.strength * d.ampMl;
        // Each dose takes whole ampoules, rounded up because part-used ones are discarded, times
        // the doses in the course. Example: 1000 mg from 1000 mg ampoules, twice a day for 5 days,
        // gives 10.
        const double amps = std::ceil(dose / perAmp - 1e-9) * perDay * days;
        g.p = {3.0, dose, d.strength, mass, 0.0, d.ampMl, perDay, days};
        std::vector<std::string> cands;
        auto text = [](double k) { return fixed(k, 0) + " ampoules"; };
        // Slips are kept only when positive and more than 3.5 from the answer. The fixed offsets
        // and the tripled count added after them are not filtered.
        for (double k : {amps + perDay * days, amps - perDay * days, amps * 2.0,
                         dose * perDay * days / d.strength, amps + 5.0})
            if (k > 0 && std::fabs(k - amps) > 3.5)
                cands.push_back(text(k));
        for (double k : {amps + 4.0, amps + 6.0, amps + 8.0, amps + 10.0})
            cands.push_back(text(k));
        cands.push_back(text(amps * 3.0));
        g.q = makeQuestion(
            rng, topic,
            "A course of " + std::string(d.name) + " is " + str(dose, 0) + " mg, " +
                str(perDay, 0) + " time(s) a day for " + str(days, 0) + " days. It comes in " +
                fixed(d.ampMl, 0) + " ml ampoules of " + str(d.strength, 0) +
                " mg/ml, a part-used ampoule being discarded. How many ampoules are needed?",
            text(amps), cands,
            "Each ampoule holds " + str(perAmp, 0) + " mg; a dose takes " +
                str(std::ceil(dose / perAmp - 1e-9), 0) + " ampoule(s); " + str(perDay * days, 0) +
                " doses need " + str(amps, 0) + "." + note + kw,
            2);
    }
    return g;
}

// p: form (0 minutes the oxygen lasts, 1 hours several cylinders last, 2 highest flow to last),
// cylinder water capacity l, pressure bar, flow l/min (form 2: cylinders), hours (form 1:
// cylinders)
Generated oxygenSupply(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double cap = rng.pick({2.0, 3.4, 5.0, 10.0});
    const double p = rng.pick({137.0, 200.0});
    const double flow = rng.pick({2.0, 4.0, 6.0, 10.0, 15.0});
    const double hrs = rng.stepped(2.0, 30.0, 0.5);
    // Free oxygen is taken as water capacity times pressure. Example: 3.4 l at 200 bar gives 680
    // l, lasting 170 min at 4 l/min.
    const double gas = cap * p;
    const std::string topic = "Oxygen supply for a casualty";
    const std::string kw = "\nKey words: medical oxygen, cylinder capacity, flow rate, medevac";
    const std::string data = "The medical oxygen cylinders are of " + str(cap, 1) +
                             " litres water capacity charged to " + str(p, 0) + " bar. ";
    Generated g;
    g.p = {double(v), cap, p, flow, hrs};
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              data + "At " + str(flow, 0) +
                                  " l/min, how long will one full cylinder "
                                  "last? Answer to the nearest minute.",
                              gas / flow, 0, " min", {cap * flow, p / flow, gas / flow / 60.0},
                              "Gas = " + str(cap, 1) + " x " + str(p, 0) + " = " + str(gas, 0) +
                                  " l; time = " + str(gas, 0) + " / " + str(flow, 0) + " = " +
                                  str(gas / flow, 0) + " min." + kw,
                              1);
    } else if (v == 1) {
        const double n = rng.uniformInt(2, 6);
        // Several cylinders last n times as long, converted to hours. Example: 3 x 680 l at 4
        // l/min gives 510 min, that is 8.5 h.
        const double lasts = n * gas / flow / 60.0;
        // In form 1 the number of cylinders goes into the last slot, the hours slot of the
        // parameter list.
        g.p[4] = n;
        g.q = numericQuestion(
            rng, topic,
            data + "A casualty needs " + str(flow, 0) + " l/min and " + str(n, 0) +
                " full cylinders are on board. For how many hours will they "
                "last? Answer to one decimal place.",
            lasts, 1, " h", {gas / flow / 60.0, n * gas / flow / 100.0, n * cap * flow / 60.0},
            "Oxygen = " + str(n, 0) + " x " + str(cap, 1) + " x " + str(p, 0) + " = " +
                str(n * gas, 0) + " l; " + str(n * gas, 0) + " / " + str(flow, 0) + " = " +
                str(n * gas / flow, 0) + " min = " + str(lasts, 1) +
                " h. If the helicopter cannot arrive within that time, the flow is "
                "cut to the least the radio medical advice allows." +
                kw,
            2);
    } else {
        const double n = rng.uniformInt(1, 4);
        // The highest flow spreads the total oxygen over the minutes until the helicopter arrives.
        // Example: 2 x 680 l over 6 h gives 3.8 l/min.
        const double fmax = n * gas / (hrs * 60.0);
        // In form 2 the number of cylinders replaces the flow slot, since the flow is the answer.
        g.p[3] = n;
        g.q = numericQuestion(rng, topic,
                              data + "There are " + str(n, 0) +
                                  " full cylinder(s) and the helicopter "
                                  "is expected in " +
                                  str(hrs, 1) +
                                  " hours. What is the highest steady flow that lasts "
                                  "until then? Answer in l/min to one decimal place.",
                              fmax, 1, " l/min", {n * gas / hrs, gas / (hrs * 60.0)},
                              "Oxygen = " + str(n, 0) + " x " + str(gas, 0) + " = " +
                                  str(n * gas, 0) + " l over " + str(hrs * 60.0, 0) +
                                  " min: " + str(fmax, 1) + " l/min." + kw,
                              2);
    }
    return g;
}

// p: form (0 maintenance fluid ml/h by 4-2-1, 1 fluid deficit ml, 2 drip rate for deficit plus
// maintenance over 24 h), body mass kg, dehydration %, drops per ml
Generated fluidPlan(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double m = rng.uniformInt(40, 110);
    const double dehyd = rng.pick({3.0, 4.0, 5.0, 6.0, 8.0});
    const double dpm = rng.pick({15.0, 20.0});
    // The body mass is drawn at 40 kg or more, so the 4-2-1 rule always reaches its third band and
    // reduces to 40 + 20 + (m - 20). Example: 70 kg gives 110 ml/h.
    const double maint = 40.0 + 20.0 + (m - 20.0);  // 4-2-1: 4x10 + 2x10 + 1 per kg above 20
    // The deficit is the dehydration percentage of body mass, taking 1 kg of water as 1 litre.
    // Example: 5 % of 70 kg gives 3500 ml.
    const double deficit = dehyd / 100.0 * m * 1000.0;
    const std::string topic = "Fluid replacement for a dehydrated patient";
    const std::string kw = "\nKey words: fluid balance, 4-2-1 rule, dehydration, drip rate";
    const std::string rule =
        "By the 4-2-1 rule: 4 ml/kg/h for the first 10 kg, 2 ml/kg/h for the "
        "next 10 kg and 1 ml/kg/h for each kg above 20. ";
    Generated g;
    g.p = {double(v), m, dehyd, dpm};
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "What maintenance fluid rate does the 4-2-1 rule give for a patient of " + str(m, 0) +
                " kg? Answer in ml/h to the nearest whole number.",
            maint, 0, " ml/h", {4.0 * m, 2.0 * m, m + 20.0},
            rule + "40 + 20 + (" + str(m, 0) + " - 20) = " + str(maint, 0) + " ml/h." + kw, 1);
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            "A patient of " + str(m, 0) + " kg is judged " + str(dehyd, 0) +
                " % dehydrated. What fluid deficit should be replaced? Answer in ml "
                "to the nearest whole number.",
            deficit, 0, " ml", {dehyd * m, dehyd / 100.0 * m * 100.0, dehyd * m * 100.0},
            "Deficit = " + str(dehyd, 0) + " % of body mass = " + str(dehyd / 100.0, 2) + " x " +
                str(m, 0) + " kg = " + str(deficit / 1000.0, 2) + " kg = " + str(deficit, 0) +
                " ml (1 kg of water = 1 litre)." + kw,
            1);
    } else {
        // The hourly rate adds maintenance to the deficit spread over 24 hours. Example: 110 +
        // 145.8 = 255.8 ml/h.
        const double mlh = maint + deficit / 24.0;
        // Drops a minute are ml/h times drops per ml over 60. Example: 255.8 x 20 / 60 = 85.
        const double drops = mlh * dpm / 60.0;
        g.q = numericQuestion(
            rng, topic,
            "A patient of " + str(m, 0) + " kg, " + str(dehyd, 0) +
                " % dehydrated, is to receive the deficit over 24 hours on top of "
                "4-2-1 maintenance, through a giving set of " +
                str(dpm, 0) +
                " drops/ml. What drip rate is set? Answer in drops "
                "a minute to the nearest whole number.",
            drops, 0, " drops/min", {maint * dpm / 60.0, mlh * dpm, deficit / 24.0 * dpm / 60.0},
            rule + "Maintenance " + str(maint, 0) + " ml/h + deficit " + str(deficit, 0) +
                " / 24 = " + str(deficit / 24.0, 1) + " ml/h: " + str(mlh, 1) + " ml/h; drops = " +
                str(mlh, 1) + " x " + str(dpm, 0) + " / 60 = " + str(drops, 0) + "/min." + kw,
            2);
    }
    return g;
}

// p: form (0 blood volume, 1 percentage lost, 2 class of haemorrhage), body mass kg, loss ml
Generated bloodLoss(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double m = rng.uniformInt(45, 110);
    // The blood volume is 70 ml per kg. Example: 80 kg gives 5600 ml.
    const double vol = 70.0 * m;
    const double pct = rng.stepped(8.0, 48.0, 0.5);
    // The loss is rounded to tens of ml, and the percentage is then recomputed from the rounded
    // loss so that the answer matches the question.
    double loss = roundTo(vol * pct / 100.0, -1);
    double lostPct = loss / vol * 100.0;
    // keep clear of the class boundaries so the class is not a matter of rounding
    for (double b : {15.0, 30.0, 40.0})
        if (std::fabs(lostPct - b) < 1.0)
            return bloodLoss(rng);
    const std::string topic = "Estimating blood loss";
    const std::string kw = "\nKey words: blood volume 70 ml/kg, haemorrhage class, shock";
    Generated g;
    g.p = {double(v), m, loss};
    // The other values follow slips of a factor of ten or of a half in the 70 ml/kg figure.
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "Taking an adult's blood volume as 70 ml/kg, what is the blood volume "
            "of a seafarer of " +
                str(m, 0) + " kg? Answer in ml to the nearest whole number.",
            vol, 0, " ml", {7.0 * m, 700.0 * m, 35.0 * m},
            "Blood volume = 70 x " + str(m, 0) + " = " + str(vol, 0) + " ml." + kw, 1);
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            "A seafarer of " + str(m, 0) + " kg has lost an estimated " + str(loss, 0) +
                " ml of blood. Taking the blood volume as 70 ml/kg, what "
                "percentage is that? Answer to one decimal place.",
            lostPct, 1, " %", {loss / m, loss / (7.0 * m) * 100.0, loss / (70.0 * m)},
            "Blood volume = 70 x " + str(m, 0) + " = " + str(vol, 0) + " ml; " + str(loss, 0) +
                " / " + str(vol, 0) + " x 100 = " + str(lostPct, 1) + " %." + kw,
            1);
    } else {
        static constexpr const char* kClass[] = {
            "Class I (under 15 %): little change in pulse or blood pressure",
            "Class II (15-30 %): fast pulse, anxious, blood pressure held",
            "Class III (30-40 %): blood pressure falling, confused",
            "Class IV (over 40 %): life-threatening, drowsy or unconscious"};
        // The class index follows the ATLS bands at 15, 30 and 40 %; for example, a 25 % loss is
        // class II. The loss was kept at least one point from each band edge.
        const int k = lostPct < 15 ? 0 : lostPct < 30 ? 1 : lostPct < 40 ? 2 : 3;
        std::vector<std::string> cands;
        // The candidates are the three other class descriptions, so each option names a different
        // class.
        for (int i = 0; i < 4; ++i)
            if (i != k)
                cands.push_back(kClass[i]);
        g.q = makeQuestion(rng, topic,
                           "A seafarer of " + str(m, 0) + " kg has lost an estimated " +
                               str(loss, 0) +
                               " ml of blood. Taking the blood volume as 70 ml/kg and the ATLS "
                               "classes of haemorrhage, what is to be expected?",
                           kClass[k], cands,
                           "Blood volume = " + str(vol, 0) + " ml; loss = " + str(lostPct, 1) +
                               " %, which is " + kClass[k] +
                               ". Control the bleeding, lay the patient "
                               "flat and seek radio medical advice." +
                               kw,
                           2);
    }
    return g;
}

// p: form (0 total score, 1 score and severity), eye, verbal, motor scores
Generated comaScale(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    // The three descriptor tables are indexed from 1, with index 0 blank, so each drawn score
    // selects its wording directly.
    static constexpr const char* kEye[] = {"", "no eye opening", "eyes open to pain",
                                           "eyes open to speech", "eyes open spontaneously"};
    static constexpr const char* kVerbal[] = {"",
                                              "no verbal response",
                                              "incomprehensible sounds",
                                              "inappropriate words",
                                              "confused speech",
                                              "orientated speech"};
    static constexpr const char* kMotor[] = {"",
                                             "no movement",
                                             "extension to pain",
                                             "abnormal flexion to pain",
                                             "withdraws from pain",
                                             "localises pain",
                                             "obeys commands"};
    // The scores fall within each scale's range, so the total lies between 3 and 15.
    const int e = rng.uniformInt(1, 4), vb = rng.uniformInt(1, 5), mo = rng.uniformInt(1, 6);
    const int s = e + vb + mo;
    const std::string topic = "Glasgow Coma Scale after a head injury";
    const std::string kw = "\nKey words: Glasgow Coma Scale, head injury, level of consciousness";
    const std::string ques = "After a fall into a hold, a seafarer shows " + std::string(kEye[e]) +
                             ", " + kVerbal[vb] + " and " + kMotor[mo] + ". ";
    const std::string exp = "Glasgow Coma Scale: eyes 1-4 (" + std::to_string(e) +
                            "), verbal 1-5 (" + std::to_string(vb) + "), motor 1-6 (" +
                            std::to_string(mo) + "): total " + std::to_string(s) +
                            " of 15. 13-15 mild, 9-12 moderate, 8 or less "
                            "severe: protect the airway and seek radio medical advice at once.";
    Generated g;
    g.p = {double(v), double(e), double(vb), double(mo)};
    // The class is 0 for mild (13 to 15), 1 for moderate (9 to 12) and 2 for severe (8 or less).
    auto cls = [](int x) { return x >= 13 ? 0 : x >= 9 ? 1 : 2; };
    std::vector<int> far;
    // The candidate scores are every total from 3 to 15 at least 4 away from the answer. Example:
    // a score of 12 leaves 3 to 8.
    for (int x = 3; x <= 15; ++x)
        if (std::abs(x - s) >= 4)
            far.push_back(x);
    rng.shuffle(far);
    if (v == 0) {
        std::vector<std::string> cands;
        for (int x : far)
            cands.push_back(std::to_string(x));
        g.q = makeQuestion(rng, topic, ques + "What is the Glasgow Coma Scale score?",
                           std::to_string(s), cands, exp + kw, 1);
    } else {
        static constexpr const char* kSev[] = {"mild head injury", "moderate head injury",
                                               "severe head injury"};
        auto text = [&](int score) { return std::to_string(score) + ", " + kSev[cls(score)]; };
        // Each option is a score with its own class; other classes first.
        std::vector<std::string> cands;
        // The candidates in another class come first, then those sharing the answer's class, each
        // option pairing a score with its class.
        for (int x : far)
            if (cls(x) != cls(s))
                cands.push_back(text(x));
        for (int x : far)
            if (cls(x) == cls(s))
                cands.push_back(text(x));
        g.q = makeQuestion(rng, topic,
                           ques + "What is the Glasgow Coma Scale score and what does it indicate?",
                           text(s), cands, exp + kw, 2);
    }
    return g;
}

// p: form (0 tablets for a course, 1 days a stock lasts, 2 doses in a bottle of mixture),
// tablets or ml a dose, doses a day, days, patients, stock (tablets or ml)
Generated medicineStock(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    static constexpr const char* kMeds[] = {"amoxicillin 500 mg capsules",
                                            "paracetamol 500 mg "
                                            "tablets",
                                            "flucloxacillin 500 mg capsules",
                                            "ibuprofen 400 mg tablets"};
    const std::string med = rng.pick(std::span<const char* const>(kMeds));
    // Every course uses one tablet or capsule a dose, so that slot is always 1.
    const double per =
        1.0;  // one tablet or capsule a dose keeps every course within its daily limit
    const double daily = rng.uniformInt(2, 4);
    const double days = rng.uniformInt(5, 14);
    const double pts = rng.uniformInt(2, 6);
    const double stock = rng.uniformInt(10, 60) * 10;
    const std::string topic = "Medicine chest stock for a voyage";
    const std::string kw =
        "\nKey words: medicine chest, stock control, course of treatment, "
        "MLC Regulation 4.1";
    Generated g;
    g.p = {double(v), per, daily, days, pts, stock};
    if (v == 0) {
        // Tablets needed are the amount per dose times doses a day, days and patients. Example: 1
        // x 3 x 7 x 4 = 84.
        const double need = per * daily * days * pts;
        g.q = numericQuestion(
            rng, topic,
            "For a voyage the master plans for up to " + str(pts, 0) +
                " patients needing a full course of " + med + ": " + str(per, 0) + " at a time, " +
                str(daily, 0) + " times a day for " + str(days, 0) +
                " days. How many must the medicine chest hold? Answer to the "
                "nearest whole number.",
            need, 0, "", {per * daily * days, daily * days * pts, per * daily * pts * 7.0},
            "Need = " + str(per, 0) + " x " + str(daily, 0) + " x " + str(days, 0) + " x " +
                str(pts, 0) + " = " + str(need, 0) +
                ". The chest is kept to the national scale under MLC Regulation "
                "4.1 and the voyage's expected needs." +
                kw,
            1);
    } else if (v == 1) {
        // The stock lasts stock over daily use by all patients. Example: 300 over 3 x 4 = 12 a day
        // gives 25 days.
        const double lasts = stock / (per * daily * pts);
        g.q = numericQuestion(
            rng, topic,
            "The chest holds " + str(stock, 0) + " " + med + ". " + str(pts, 0) +
                " patients each take " + str(per, 0) + " " + str(daily, 0) +
                " times a day. For how many days will the stock last? Answer to "
                "one decimal place.",
            lasts, 1, " days", {stock / (per * daily), stock / (daily * pts), stock / (per * pts)},
            "Use a day = " + str(per, 0) + " x " + str(daily, 0) + " x " + str(pts, 0) + " = " +
                str(per * daily * pts, 0) + "; " + str(stock, 0) + " / " +
                str(per * daily * pts, 0) + " = " + str(lasts, 1) +
                " days: reorder before the next port if it falls short." + kw,
            1);
    } else {
        const double dose = rng.pick({5.0, 7.5, 10.0, 15.0});
        const double bottle = rng.pick({100.0, 150.0, 200.0, 250.0, 500.0});
        // The bottle's number of doses is divided by doses a day. Example: 100 ml at 5 ml gives 20
        // doses, and at 3 a day lasts 6.7 days.
        const double doses = bottle / dose;
        g.p = {2.0, dose, daily, days, pts, bottle};
        g.q = numericQuestion(
            rng, topic,
            "A bottle holds " + str(bottle, 0) + " ml of an oral mixture given as " + str(dose, 1) +
                " ml " + str(daily, 0) +
                " times a day. For how many days does one bottle treat one patient? "
                "Answer to one decimal place.",
            doses / daily, 1, " days", {doses, bottle / daily, dose * daily},
            "Doses = " + str(bottle, 0) + " / " + str(dose, 1) + " = " + str(doses, 1) +
                "; days = " + str(doses, 1) + " / " + str(daily, 0) + " = " +
                str(doses / daily, 1) + "." + kw,
            1);
    }
    return g;
}
}  // namespace

// ---- the lists ------------------------------------------------------------------------------

namespace {

// Each entry pairs a template id with the same topic title the function writes into its questions,
// and with the function itself. The fourth field is left empty in every entry.
constexpr TemplateInfo kTemplates[] = {
    {"mship.dock_water_loading", "Loading to the marks in dock water", dockWaterLoading, {}},
    {"mship.final_draughts", "Final draughts after loading", finalDraughts, {}},
    {"mship.gm_plan", "GM for the loading plan, with free surface", gmPlan, {}},
    {"mship.gz_kn", "Righting levers from KN values", gzFromKn, {}},
    {"mship.is_areas", "Areas under the GZ curve against the IS Code", isCodeAreas, {}},
    {"mship.list_correction", "Correcting and limiting a list", listCorrection, {}},
    {"mship.rolling_period", "Rolling period and GM", rollingPeriod, {}},
    {"mship.dry_docking", "Dry-docking: upthrust and critical GM", dryDocking, {}},
    {"mship.bilging", "Bilging a midship compartment", bilging, {}},
    {"mship.hog_sag", "Hog, sag and the quarter-mean draught", hogSag, {}},
    {"mship.corrosion", "Corrosion margins of structure", corrosion, {}},
    {"mship.hold_stowage", "Hold capacity and broken stowage", holdStowage, {}},
    {"mship.oil_quantity", "Tanker cargo quantity at 15 °C", oilQuantity, {}},
    {"mship.loading_rate", "Loading and deballasting rates", loadingRate, {}},
    {"mship.moisture_limit", "Moisture limits of bulk cargoes", moistureLimit, {}},
    {"mship.oil_discharge", "Discharge of oil from cargo tank areas", oilDischarge, {}},
    {"mship.ballast_exchange", "Ballast water exchange at sea", ballastExchange, {}},
    {"mship.sewage", "Sewage holding and discharge", sewageHolding, {}},
    {"mship.eca_changeover", "Fuel changeover before an emission control area", ecaChangeover, {}},
    {"mship.sludge_tank", "Sludge tank capacity", sludgeTank, {}},
    {"mship.survey_window", "Survey windows and certificate validity", surveyWindow, {}},
    {"mship.survival_craft", "Survival craft capacity for a cargo ship", survivalCraft, {}},
    {"mship.drill_dates", "Planning drills and launchings", drillDates, {}},
    {"mship.co2_quantity", "Fixed CO2 system quantities", co2Quantity, {}},
    {"mship.deck_foam", "Deck foam system for a tanker", deckFoam, {}},
    {"mship.breathing_air", "Breathing apparatus air endurance", breathingAir, {}},
    {"mship.barge_bending", "Shear force and bending moment of a loaded barge", bargeBending, {}},
    {"mship.tank_top", "Tank top loading of a bulk carrier", tankTopLoad, {}},
    {"mship.fatigue", "Fatigue damage of hull details", fatigueDamage, {}},
    {"mship.voyage_speed", "Economic speed and the cube law", voyageSpeed, {}},
    {"mship.bunker_plan", "Bunker planning for the next voyage", bunkerPlan, {}},
    {"mship.propeller_plan",
     "Propeller revolutions and slip for passage planning",
     propellerPlan,
     {}},
    {"mship.admiralty", "Admiralty coefficient: power, speed and displacement", admiralty, {}},
    {"mship.carbon", "CO2 emissions and the operational carbon indicator", carbonIntensity, {}},
    {"mship.generators", "Generator load sharing for manoeuvring", generatorPlan, {}},
    {"mship.injection", "Injection doses from the medicine chest", injectionVolume, {}},
    {"mship.oxygen", "Oxygen supply for a casualty", oxygenSupply, {}},
    {"mship.fluids", "Fluid replacement for a dehydrated patient", fluidPlan, {}},
    {"mship.blood_loss", "Estimating blood loss", bloodLoss, {}},
    {"mship.coma_scale", "Glasgow Coma Scale after a head injury", comaScale, {}},
    {"mship.medicine_stock", "Medicine chest stock for a voyage", medicineStock, {}},
};

// Each row ties a code, a subject title and a template id from the list above. The same id appears
// under several codes and subjects.
constexpr TemplateUse kUses[] = {
    {"deckmanc11", "Marine power plants", "mship.voyage_speed"},
    {"deckmanc11", "Marine power plants", "mship.bunker_plan"},
    {"deckmanc11", "Marine power plants", "mship.propeller_plan"},
    {"deckmanc11", "Marine power plants", "mship.admiralty"},
    {"deckmanc11", "Marine power plants", "mship.carbon"},
    {"deckmanc11", "Marine power plants", "mship.eca_changeover"},
    {"deckmanc11", "Auxiliary machinery", "mship.generators"},
    {"deckmanc11", "Auxiliary machinery", "mship.sludge_tank"},
    {"deckmanc11", "Auxiliary machinery", "mship.ballast_exchange"},
    {"deckmanc12", "Shipboard data for bulk cargoes", "mship.dock_water_loading"},
    {"deckmanc12", "Ship and terminal communication", "mship.final_draughts"},
    {"deckmanc12", "Effect of cargo on trim and stability", "mship.gm_plan"},
    {"deckmanc12", "Stability and stress diagrams", "mship.gz_kn"},
    {"deckmanc12", "Stability and stress diagrams", "mship.is_areas"},
    {"deckmanc12", "Stowage, securing and cargo gear", "mship.list_correction"},
    {"deckmanc12", "Shipboard data for bulk cargoes", "mship.hog_sag"},
    {"deckmanc12", "Stowage, securing and cargo gear", "mship.hold_stowage"},
    {"deckmanc12", "Tankers and tanker operations", "mship.oil_quantity"},
    {"deckmanc12", "Ship and terminal communication", "mship.loading_rate"},
    {"deckmanc12", "Safe cargo handling procedures", "mship.moisture_limit"},
    {"deckmanc12", "Tankers and tanker operations", "mship.oil_discharge"},
    {"deckmanc12", "Bulk carriers: design and operating limits", "mship.tank_top"},
    {"deckmanc12", "Stability and stress diagrams", "mship.barge_bending"},
    {"deckmanc12", "Bulk carriers: design and operating limits", "mship.bilging"},
    {"deckmanc13", "Inadequate cargo handling", "mship.final_draughts"},
    {"deckmanc13", "Bending moments and shear forces", "mship.hog_sag"},
    {"deckmanc13", "Corrosion", "mship.corrosion"},
    {"deckmanc13", "Inadequate cargo handling", "mship.loading_rate"},
    {"deckmanc13", "Strength of vital structural parts", "mship.dry_docking"},
    {"deckmanc13", "Strength of vital structural parts", "mship.bilging"},
    {"deckmanc13", "Inadequate cargo handling", "mship.moisture_limit"},
    {"deckmanc13", "Bending moments and shear forces", "mship.barge_bending"},
    {"deckmanc13", "Strength of vital structural parts", "mship.tank_top"},
    {"deckmanc13", "Fatigue", "mship.fatigue"},
    {"deckmanc13", "Inadequate cargo handling", "mship.hold_stowage"},
    {"deckmanc13", "Inadequate cargo handling", "mship.dock_water_loading"},
    {"deckmanc13", "Inadequate cargo handling", "mship.gm_plan"},
    {"deckmanc13", "Inadequate cargo handling", "mship.list_correction"},
    {"deckmanc14", "Segregation and stowage of dangerous goods", "mship.hold_stowage"},
    {"deckmanc14", "IMSBC Code and other instruments", "mship.oil_quantity"},
    {"deckmanc14", "IMSBC Code and other instruments", "mship.moisture_limit"},
    {"deckmanc14", "Care during the voyage and emergency response", "mship.co2_quantity"},
    {"deckmanc14", "Care during the voyage and emergency response", "mship.deck_foam"},
    {"deckmanc14", "Care during the voyage and emergency response", "mship.breathing_air"},
    {"deckmanc14", "IMSBC Code and other instruments", "mship.oil_discharge"},
    {"deckmanc14", "Care during the voyage and emergency response", "mship.oxygen"},
    {"deckmanc14", "IMSBC Code and other instruments", "mship.tank_top"},
    {"deckmanc14", "Segregation and stowage of dangerous goods", "mship.loading_rate"},
    {"deckmanc14", "Care during the voyage and emergency response", "mship.injection"},
    {"deckmanc15", "Draught, displacement and load lines", "mship.dock_water_loading"},
    {"deckmanc15", "Trim", "mship.final_draughts"},
    {"deckmanc15", "Transverse stability", "mship.gm_plan"},
    {"deckmanc15", "Transverse stability", "mship.gz_kn"},
    {"deckmanc15", "IMO stability recommendations", "mship.is_areas"},
    {"deckmanc15", "Transverse stability", "mship.list_correction"},
    {"deckmanc15", "IMO stability recommendations", "mship.rolling_period"},
    {"deckmanc15", "Trim", "mship.dry_docking"},
    {"deckmanc15", "Damage and flooding", "mship.bilging"},
    {"deckmanc15", "Ship construction principles", "mship.hog_sag"},
    {"deckmanc15", "Ship construction principles", "mship.barge_bending"},
    {"deckmanc15", "Ship construction principles", "mship.corrosion"},
    {"deckmanc15", "Ship construction principles", "mship.fatigue"},
    {"deckmanc16", "Load Line Convention", "mship.dock_water_loading"},
    {"deckmanc16", "Load Line Convention", "mship.survey_window"},
    {"deckmanc16", "MARPOL", "mship.oil_discharge"},
    {"deckmanc16", "MARPOL", "mship.sewage"},
    {"deckmanc16", "MARPOL", "mship.eca_changeover"},
    {"deckmanc16", "Methods and aids to prevent pollution", "mship.sludge_tank"},
    {"deckmanc16", "Methods and aids to prevent pollution", "mship.ballast_exchange"},
    {"deckmanc16", "Methods and aids to prevent pollution", "mship.carbon"},
    {"deckmanc16", "SOLAS", "mship.survival_craft"},
    {"deckmanc16", "SOLAS", "mship.drill_dates"},
    {"deckmanc16", "Instruments on the safety of ship, persons and cargo", "mship.co2_quantity"},
    {"deckmanc16", "Instruments on the safety of ship, persons and cargo", "mship.deck_foam"},
    {"deckmanc16", "Instruments on the safety of ship, persons and cargo", "mship.breathing_air"},
    {"deckmanc16", "Instruments on the safety of ship, persons and cargo", "mship.loading_rate"},
    {"deckmanc16", "Instruments on the safety of ship, persons and cargo", "mship.moisture_limit"},
    {"deckmanc17", "Life-saving appliance regulations", "mship.survival_craft"},
    {"deckmanc17", "Fire and abandon ship drills", "mship.drill_dates"},
    {"deckmanc17", "Maintaining safety systems", "mship.co2_quantity"},
    {"deckmanc17", "Maintaining safety systems", "mship.deck_foam"},
    {"deckmanc17", "Protecting persons in emergencies", "mship.breathing_air"},
    {"deckmanc17", "Protecting persons in emergencies", "mship.oxygen"},
    {"deckmanc17", "Limiting damage and salving the ship", "mship.bilging"},
    {"deckmanc17", "Limiting damage and salving the ship", "mship.list_correction"},
    {"deckmanc17", "Limiting damage and salving the ship", "mship.gm_plan"},
    {"deckmanc17", "Maintaining safety systems", "mship.survey_window"},
    {"deckmanc18", "Ship construction and damage control", "mship.gm_plan"},
    {"deckmanc18", "Ship construction and damage control", "mship.list_correction"},
    {"deckmanc18", "Ship construction and damage control", "mship.dry_docking"},
    {"deckmanc18", "Ship construction and damage control", "mship.bilging"},
    {"deckmanc18", "Ship construction and damage control", "mship.hog_sag"},
    {"deckmanc18", "Ship construction and damage control", "mship.barge_bending"},
    {"deckmanc18", "Ship construction and damage control", "mship.gz_kn"},
    {"deckmanc18", "Ship construction and damage control", "mship.rolling_period"},
    {"deckmanc18", "Ship construction and damage control", "mship.fatigue"},
    {"deckmanc18", "Ship construction and damage control", "mship.corrosion"},
    {"deckmanc18", "Life-saving appliances", "mship.survival_craft"},
    {"deckmanc18", "Life-saving appliances", "mship.drill_dates"},
    {"deckmanc18", "Fire prevention, detection and extinction", "mship.co2_quantity"},
    {"deckmanc18", "Fire prevention, detection and extinction", "mship.deck_foam"},
    {"deckmanc18", "Fire prevention, detection and extinction", "mship.breathing_air"},
    {"deckmanc18", "Contingency plans", "mship.oxygen"},
    {"deckmanc20", "International Medical Guide for Ships", "mship.injection"},
    {"deckmanc20", "International Medical Guide for Ships", "mship.oxygen"},
    {"deckmanc20", "International Medical Guide for Ships", "mship.fluids"},
    {"deckmanc20", "International Medical Guide for Ships", "mship.blood_loss"},
    {"deckmanc20", "International Medical Guide for Ships", "mship.coma_scale"},
    {"deckmanc20", "International Medical Guide for Ships", "mship.medicine_stock"},
    {"deckmanc20", "Medical First Aid Guide (MFAG)", "mship.breathing_air"},
};

}  // namespace

std::span<const TemplateInfo> deckManagementShipTemplates() {
    // The span views the file's static table, so it stays valid for the program's whole run.
    return kTemplates;
}

std::span<const TemplateUse> deckManagementShipUses() {
    // This span also views a static table; several of its rows share a template id.
    return kUses;
}

}  // namespace velmor::bankgen
