// Computed templates of stability, trim, draught, load lines and cargo quantities.
// Parameters (the `p` of each result) are listed above each template.

#include "templates.h"

namespace velmor::bankgen {

namespace {

// p: variant (0 load, 1 discharge), displacement t, KG m, KM m, weight t, kg of weight m
Generated gm(Rng& rng) {
    double disp = 0, kg0 = 0, km = 0, w = 0, kgw = 0, kg1 = 0;
    const int v = rng.uniformInt(0, 1);
    const int sgn = v == 0 ? 1 : -1;
    do {
        disp = rng.uniformInt(50, 600) * 100;
        kg0 = rng.stepped(5.0, 12.0, 0.01);
        km = kg0 + rng.stepped(0.3, 2.5, 0.01);
        w = rng.uniformInt(10, 300) * 10;
        kgw = rng.stepped(1.0, 20.0, 0.1);
        kg1 = (disp * kg0 + sgn * w * kgw) / (disp + sgn * w);
    } while (km - kg1 < 0.10 || w > disp / 5);
    const double gmNew = km - kg1;
    const double wrongDiv = km - (disp * kg0 + sgn * w * kgw) / disp;
    const double wrongSign = km - (disp * kg0 - sgn * w * kgw) / (disp + sgn * w);
    Generated g;
    g.p = {double(v), disp, kg0, km, w, kgw};
    g.q = numericQuestion(
        rng, "Metacentric height: GM = KM - KG",
        "A ship of displacement " + str(disp, 0) + " t has KG " + str(kg0, 2) + " m. She " +
            (v == 0 ? "loads " : "discharges ") + str(w, 0) + " t " + (v == 0 ? "at" : "from") +
            " Kg " + str(kgw, 1) + " m. KM for the new displacement is " + str(km, 2) +
            " m. What is the final GM?",
        gmNew, 2, " m", {wrongDiv, wrongSign, km - kg0, kg1},
        "Moments about the keel: " + str(disp, 0) + " x " + str(kg0, 2) + (v == 0 ? " + " : " - ") +
            str(w, 0) + " x " + str(kgw, 1) + " = " + str(disp * kg0 + sgn * w * kgw, 1) +
            " t-m; new displacement = " + str(disp + sgn * w, 0) + " t; new KG = " + str(kg1, 3) +
            " m; GM = KM - KG = " + str(km, 2) + " - " + str(kg1, 3) + " = " + str(gmNew, 2) +
            " m.\nKey words: "
            "metacentric height, KG by moments, GM = KM - KG",
        2);
    return g;
}

// p: weight t, transverse shift m, displacement t, GM m
Generated list(Rng& rng) {
    double w = 0, d = 0, disp = 0, gmv = 0, theta = 0;
    do {
        w = rng.uniformInt(2, 80) * 5;
        d = rng.stepped(2.0, 20.0, 0.5);
        disp = rng.uniformInt(30, 500) * 100;
        gmv = rng.stepped(0.3, 2.5, 0.05);
        theta = degOf(std::atan(w * d / (disp * gmv)));
    } while (theta < 0.5 || theta > 15.0);
    Generated g;
    g.p = {w, d, disp, gmv};
    g.q = numericQuestion(rng, "List from a shifted weight",
                          "In a ship of displacement " + str(disp, 0) + " t with GM " +
                              str(gmv, 2) + " m, " + str(w, 0) + " t is shifted " + str(d, 1) +
                              " m transversely. What is the resulting "
                              "list?",
                          theta, 1, "°", {2 * theta, theta / 2, degOf(std::atan(w * d / disp))},
                          "GG1 = w x d / displacement = " + str(w, 0) + " x " + str(d, 1) + " / " +
                              str(disp, 0) + " = " + str(w * d / disp, 3) +
                              " m; tan(list) = GG1 / GM = " + str(w * d / disp / gmv, 4) +
                              "; list = " + str(theta, 1) +
                              "°.\nKey words: list, "
                              "tan(list) = GG1 / GM, transverse shift");
    return g;
}

// p: weight t, longitudinal shift m (+ aft), MCTC t-m/cm
Generated trim(Rng& rng) {
    const double w = rng.uniformInt(2, 100) * 5;
    const double d = rng.stepped(5.0, 120.0, 0.5) * (rng.chance(50) ? 1 : -1);
    const double mctc = rng.stepped(50.0, 900.0, 0.5);
    const double t = w * std::fabs(d) / mctc;
    auto text = [](double cm, bool stern) {
        return fixed(cm, 1) + " cm by the " + (stern ? "stern" : "head");
    };
    const bool aft = d > 0;
    Generated g;
    g.p = {w, d, mctc};
    g.q = makeQuestion(rng, "Change of trim from moments and MCTC",
                       "A weight of " + str(w, 0) + " t is shifted " + str(std::fabs(d), 1) +
                           " m " + (aft ? "aft" : "forward") + ". MCTC is " + str(mctc, 1) +
                           " t-m/cm. What is the change of trim, to one decimal place?",
                       text(t, aft),
                       {text(t, !aft), text(t / 2, aft), text(t * 2, aft),
                        text(mctc / (w * std::fabs(d)) * 100, aft), text(t * 10, aft)},
                       "Change of trim = trimming moment / MCTC = " + str(w, 0) + " x " +
                           str(std::fabs(d), 1) + " / " + str(mctc, 1) + " = " + str(t, 1) +
                           " cm, by the " + (aft ? "stern" : "head") + " since the weight moves " +
                           (aft ? "aft" : "forward") +
                           ".\nKey words: trim, "
                           "trimming moment, MCTC");
    return g;
}

// p: variant (0 sinkage, 1 new draught, 2 TPC from area), weight t, TPC, draught or area
Generated tpc(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    Generated g;
    if (v < 2) {
        const double w = rng.uniformInt(10, 600) * 5;
        const double t = rng.stepped(10.0, 70.0, 0.1);
        const double d0 = rng.stepped(4.0, 14.0, 0.01);
        const bool load = rng.chance(60);
        g.p = {double(v), load ? w : -w, t, d0};
        const double s = w / t;
        if (v == 0) {
            g.q = numericQuestion(rng, "Change of draught with TPC",
                                  std::string("A ship with TPC ") + str(t, 1) + " " +
                                      (load ? "loads " : "discharges ") + str(w, 0) +
                                      " t. What is the change of mean draught?",
                                  s, 1, " cm", {w * t / 100.0, s * 10.0, t / w * 100.0},
                                  "Change of draught = w / TPC = " + str(w, 0) + " / " + str(t, 1) +
                                      " = " + str(s, 1) +
                                      " cm.\nKey words: TPC, tonnes per centimetre immersion, "
                                      "sinkage, rise");
        } else {
            const double d1 = d0 + (load ? s : -s) / 100.0;
            g.q = numericQuestion(
                rng, "Change of draught with TPC",
                "Mean draught " + str(d0, 2) + " m, TPC " + str(t, 1) + ". The ship " +
                    (load ? "loads " : "discharges ") + str(w, 0) +
                    " t (amidships). What is "
                    "the new mean draught?",
                d1, 2, " m",
                {d0 - (load ? s : -s) / 100.0, d0 + (load ? s : -s) / 10.0,
                 d0 + (load ? 1 : -1) * w * t / 1e5},
                "Change = " + str(w, 0) + " / " + str(t, 1) + " = " + str(s, 1) +
                    " cm = " + str(s / 100.0, 3) + " m; new draught = " + str(d0, 2) +
                    (load ? " + " : " - ") + str(s / 100.0, 3) + " = " + str(d1, 2) +
                    " m.\nKey words: TPC, mean draught, sinkage",
                2);
        }
    } else {
        const double a = rng.uniformInt(100, 900) * 10;
        g.p = {2.0, 0.0, 0.0, a};
        g.q =
            numericQuestion(rng, "Change of draught with TPC",
                            "A ship's waterplane area is " + str(a, 0) +
                                " m² in sea water of density 1.025 t/m³. "
                                "What is her TPC?",
                            a * 1.025 / 100.0, 2, " t", {a / 100.0, a * 1.025 / 1000.0, a * 1.025},
                            "TPC = waterplane area x density / 100 = " + str(a, 0) +
                                " x 1.025 / 100 = " + str(a * 1.025 / 100.0, 2) +
                                " t per cm.\nKey words: TPC = 1.025 A / 100, "
                                "waterplane area");
    }
    return g;
}

// p: variant (0 FWA, 1 dock water allowance), displacement t, TPC, density kg/m3
Generated fwa(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double disp = rng.uniformInt(50, 800) * 100;
    const double t = rng.stepped(12.0, 70.0, 0.1);
    const double rho = rng.uniformInt(1000, 1020);
    const double f = disp / (4.0 * t);
    Generated g;
    g.p = {double(v), disp, t, rho};
    if (v == 0) {
        g.q = numericQuestion(
            rng, "Fresh water allowance",
            "A ship's summer displacement is " + str(disp, 0) + " t and her TPC in salt water is " +
                str(t, 1) + ". What is her fresh water allowance?",
            f, 0, " mm", {disp / (40.0 * t), 4.0 * t / disp * 1e4, disp / (4.0 * t) / 10.0},
            "FWA = displacement / (4 x TPC) = " + str(disp, 0) + " / (4 x " + str(t, 1) +
                ") = " + str(f, 0) +
                " mm (International Convention on Load Lines).\nKey words: fresh "
                "water allowance, FWA = displacement / 4 TPC");
    } else {
        const double dwa = f * (1025.0 - rho) / 25.0;
        g.q = numericQuestion(
            rng, "Fresh water allowance",
            "Summer displacement " + str(disp, 0) + " t, TPC " + str(t, 1) +
                ". By how much may "
                "the summer load line be submerged when loading in dock water of density " +
                str(rho, 0) + " kg/m³?",
            dwa, 0, " mm", {f * (rho - 1000.0) / 25.0, f, f * (1025.0 - rho) / 1000.0 * 40.0 + 7.0},
            "FWA = " + str(disp, 0) + " / (4 x " + str(t, 1) + ") = " + str(f, 1) +
                " mm; dock water allowance = FWA x (1025 - " + str(rho, 0) +
                ") / 25 = " + str(dwa, 0) + " mm.\nKey words: dock water allowance, FWA, density",
            2);
    }
    return g;
}

// p: tank length m, breadth m, liquid density t/m3, displacement t
Generated fsc(Rng& rng) {
    const double l = rng.uniformInt(5, 25);
    const double b = rng.uniformInt(3, 20);
    const double rho = rng.pick({0.85, 0.90, 0.95, 1.000, 1.025});
    const double disp = rng.uniformInt(30, 600) * 100;
    const double i = l * b * b * b / 12.0;
    const double f = i * rho / disp;
    Generated g;
    g.p = {l, b, rho, disp};
    g.q = numericQuestion(
        rng, "Free surface correction",
        "A rectangular tank " + str(l, 0) + " m long and " + str(b, 0) +
            " m wide is slack with "
            "liquid of density " +
            str(rho, 3) + " t/m³. Displacement is " + str(disp, 0) +
            " t. What is the free surface correction (virtual rise of G)?",
        f, 3, " m", {i / disp, l * l * l * b / 12.0 * rho / disp, l * b * b * b * rho / disp},
        "i = l x b³ / 12 = " + str(l, 0) + " x " + str(b, 0) + "³ / 12 = " + str(i, 1) +
            " m⁴; FSC = i x density / displacement = " + str(i, 1) + " x " + str(rho, 3) + " / " +
            str(disp, 0) + " = " + str(f, 3) +
            " m.\nKey words: free surface effect, second "
            "moment of area, virtual loss of GM",
        2);
    return g;
}

// p: variant (0 volume, 1 mass, 2 volume with broken stowage), stowage factor, quantity, bs %
Generated stowage(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double sf = rng.stepped(0.50, 3.00, 0.01);
    const double bs = rng.uniformInt(2, 20);
    Generated g;
    if (v == 1) {
        const double vol = rng.uniformInt(40, 500) * 50;
        g.p = {1.0, sf, vol, 0.0};
        g.q = numericQuestion(
            rng, "Cargo stowage factor",
            "A hold of " + str(vol, 0) +
                " m³ bale capacity is filled with cargo of stowage factor " + str(sf, 2) +
                " m³/t. What mass of cargo does it take?",
            vol / sf, 0, " t", {vol * sf, vol / sf / 1.025, vol / (sf * 35.315) * 35.315 * 1.1},
            "Mass = volume / stowage factor = " + str(vol, 0) + " / " + str(sf, 2) + " = " +
                str(vol / sf, 0) + " t.\nKey words: stowage factor, bale capacity");
    } else {
        const double m = rng.uniformInt(20, 800) * 25;
        g.p = {double(v), sf, m, v == 2 ? bs : 0.0};
        if (v == 0) {
            g.q = numericQuestion(
                rng, "Cargo stowage factor",
                "What space is needed for " + str(m, 0) + " t of cargo with stowage factor " +
                    str(sf, 2) + " m³/t (no broken stowage)?",
                m * sf, 0, " m³", {m / sf, m * sf * 35.315, m * sf / 1.025},
                "Volume = mass x stowage factor = " + str(m, 0) + " x " + str(sf, 2) + " = " +
                    str(m * sf, 0) + " m³.\nKey words: stowage factor, volume per tonne");
        } else {
            const double need = m * sf / (1.0 - bs / 100.0);
            g.q = numericQuestion(
                rng, "Cargo stowage factor",
                "What space is needed for " + str(m, 0) + " t of cargo with stowage factor " +
                    str(sf, 2) + " m³/t, allowing " + str(bs, 0) + " % broken stowage?",
                need, 0, " m³", {m * sf, m * sf * (1.0 + bs / 100.0), m / sf / (1.0 - bs / 100.0)},
                "Net volume = " + str(m, 0) + " x " + str(sf, 2) + " = " + str(m * sf, 0) +
                    " m³; broken stowage takes " + str(bs, 0) + " % of the space, so space = " +
                    str(m * sf, 0) + " / (1 - " + str(bs / 100.0, 2) + ") = " + str(need, 0) +
                    " m³.\nKey words: stowage factor, broken stowage",
                2);
        }
    }
    return g;
}

// p: summer displacement, lightship, fuel, fresh water, stores, constant (t)
Generated deadweight(Rng& rng) {
    const double ds = rng.uniformInt(100, 900) * 100;
    const double light = std::round(ds * rng.stepped(0.18, 0.30, 0.01) / 10.0) * 10.0;
    const double fuel = rng.uniformInt(20, 300) * 10;
    const double fw = rng.uniformInt(10, 60) * 5;
    const double st = rng.uniformInt(4, 40) * 5;
    const double cst = rng.uniformInt(5, 60) * 5;
    const double dwt = ds - light;
    const double cargo = dwt - fuel - fw - st - cst;
    Generated g;
    g.p = {ds, light, fuel, fw, st, cst};
    g.q = numericQuestion(
        rng, "Deadweight and cargo available",
        "Summer displacement " + str(ds, 0) + " t, lightship " + str(light, 0) +
            " t. On board: "
            "fuel " +
            str(fuel, 0) + " t, fresh water " + str(fw, 0) + " t, stores " + str(st, 0) +
            " t, constant " + str(cst, 0) + " t. How much cargo can be loaded to the summer marks?",
        cargo, 0, " t", {dwt, ds - fuel - fw - st - cst, cargo + 2 * cst},
        "Deadweight = displacement - lightship = " + str(ds, 0) + " - " + str(light, 0) + " = " +
            str(dwt, 0) + " t; cargo = deadweight - fuel - water - stores - constant = " +
            str(cargo, 0) + " t.\nKey words: deadweight, lightship, constant, cargo available",
        2);
    return g;
}

// p: variant (0 trim, 1 mean draught), forward draught, aft draught
Generated meanDraft(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    double f = 0, a = 0;
    while (std::fabs(a - f) < 0.05) {
        f = rng.stepped(3.0, 14.0, 0.01);
        a = f + rng.stepped(-1.0, 3.0, 0.01);
    }
    auto trimText = [](double t) {
        return fixed(std::fabs(t), 2) + " m by the " + (t > 0 ? "stern" : "head");
    };
    Generated g;
    g.p = {double(v), f, a};
    const std::string q0 = "Draught forward " + str(f, 2) + " m, draught aft " + str(a, 2) + " m. ";
    const std::string exp = "Trim = draught aft - draught forward = " + str(a, 2) + " - " +
                            str(f, 2) + " = " + str(a - f, 2) + " m; mean draught = (" + str(f, 2) +
                            " + " + str(a, 2) + ") / 2 = " + str((f + a) / 2, 3) +
                            " m.\nKey words: trim, mean draught, by the stern, by the head";
    if (v == 0) {
        g.q = makeQuestion(rng, "Trim and mean draught", q0 + "What is the trim?", trimText(a - f),
                           {trimText(f - a), trimText((a - f) / 2), trimText(a + f),
                            trimText((a - f) * 2), trimText((a + f) / 2)},
                           exp);
    } else {
        g.q = numericQuestion(rng, "Trim and mean draught", q0 + "What is the mean draught?",
                              (f + a) / 2, 3, " m", {a - f, (a - f) / 2 + a, f + a}, exp);
    }
    return g;
}

// p: variant (0 W, 1 T, 2 F, 3 TF), summer draught m, FWA mm
Generated loadLineMarks(Rng& rng) {
    static constexpr const char* kNames[] = {"Winter (W)", "Tropical (T)", "Fresh (F)",
                                             "Tropical Fresh (TF)"};
    const int v = rng.uniformInt(0, 3);
    const double s = rng.stepped(6.0, 15.0, 0.01);
    const double f = rng.uniformInt(100, 350);
    const double x = s / 48.0;
    double ans = 0;
    switch (v) {
        case 0:
            ans = s - x;
            break;
        case 1:
            ans = s + x;
            break;
        case 2:
            ans = s + f / 1000.0;
            break;
        default:
            ans = s + x + f / 1000.0;
            break;
    }
    Generated g;
    g.p = {double(v), s, f};
    g.q = numericQuestion(
        rng, "Load line marks",
        "Summer load draught " + str(s, 2) + " m, fresh water allowance " + str(f, 0) +
            " mm. What is the draught at the " + kNames[v] + " load line?",
        ans, 3, " m",
        {v == 0 ? s + x : s - x, v < 2 ? s + (v == 0 ? -1 : 1) * s / 36.0 : s - f / 1000.0,
         v == 3 ? s + f / 1000.0 : s + (v == 0 ? -1 : 1) * f / 1000.0, s + 2 * x},
        "Load Line Convention: T is 1/48 of the summer draught above S, W is 1/48 below S, F is "
        "the FWA above S and TF the FWA above T. 1/48 x " +
            str(s, 2) + " = " + str(x, 3) + " m; answer " + str(ans, 3) +
            " m.\nKey words: load line, 1/48 summer draught, FWA",
        2);
    return g;
}

// p: length, breadth, depth, ullage (m), density t/m3
Generated tankVolume(Rng& rng) {
    const double l = rng.stepped(4.0, 20.0, 0.5);
    const double b = rng.stepped(3.0, 15.0, 0.5);
    const double h = rng.stepped(3.0, 12.0, 0.5);
    const double u = rng.stepped(0.2, h - 0.5, 0.1);
    const double rho = rng.pick({0.850, 0.870, 0.890, 0.910, 0.940, 0.960, 0.985, 1.000, 1.025});
    const double vol = l * b * (h - u);
    Generated g;
    g.p = {l, b, h, u, rho};
    g.q = numericQuestion(
        rng, "Tank volume and mass",
        "A rectangular tank is " + str(l, 1) + " m long, " + str(b, 1) + " m wide and " +
            str(h, 1) + " m deep. The ullage is " + str(u, 1) + " m and the liquid's density is " +
            str(rho, 3) + " t/m³. What mass of liquid is in the tank?",
        vol * rho, 1, " t", {l * b * u * rho, vol, vol / rho},
        "Depth of liquid = depth - ullage = " + str(h, 1) + " - " + str(u, 1) + " = " +
            str(h - u, 1) + " m; volume = " + str(l, 1) + " x " + str(b, 1) + " x " +
            str(h - u, 1) + " = " + str(vol, 2) + " m³; mass = volume x density = " +
            str(vol * rho, 1) + " t.\nKey words: ullage, sounding, volume, density, mass",
        2);
    return g;
}

constexpr TemplateInfo kTemplates[] = {
    {"stab.gm", "Metacentric height: GM = KM - KG", gm, {}},
    {"stab.list", "List from a shifted weight", list, {}},
    {"stab.trim", "Change of trim from moments and MCTC", trim, {}},
    {"stab.tpc", "Change of draught with TPC", tpc, {}},
    {"stab.fwa", "Fresh water allowance", fwa, {}},
    {"stab.fsc", "Free surface correction", fsc, {}},
    {"stab.stowage", "Cargo stowage factor", stowage, {}},
    {"stab.deadweight", "Deadweight and cargo available", deadweight, {}},
    {"stab.mean_draft", "Trim and mean draught", meanDraft, {}},
    {"stab.loadline_marks", "Load line marks", loadLineMarks, {}},
    {"stab.tank_volume", "Tank volume and mass", tankVolume, {}},
};

}  // namespace

std::span<const TemplateInfo> stabilityTemplates() {
    return kTemplates;
}

}  // namespace velmor::bankgen
