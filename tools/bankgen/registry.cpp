// Every template, and the templates each competence draws on (by result key).

#include <array>
#include <vector>

#include "templates.h"

namespace velmor::bankgen {

// Gathers every question template into one list and maps each competence result key to the
// template keys its questions draw on. allTemplates and allTemplateUses each concatenate their
// per-area spans into a function-local static vector on the first call, then return views of that
// same vector on later calls. The assignments table pairs a result key with template keys written
// in the same dotted form as the TemplateInfo keys, such as "radio.vhf_channel".
// templatesForCompetence looks a result key up in that table. Every span returned here points into
// static storage and stays valid until the program exits.
std::span<const TemplateInfo> allTemplates() {
    // The lambda runs once, at the first call, and later calls reuse its result. C++ initialises a
    // function-local static exactly once even if several threads make the first call together. The
    // order of the parts listed below fixes the order of the combined list, so each template's
    // position depends on how many templates come before it in earlier parts.
    static const std::vector<TemplateInfo> all = [] {
        std::vector<TemplateInfo> v;
        // Each call returns a span, and the initializer list holds those views. Copying part
        // copies only the view, never the TemplateInfo rows themselves.
        for (auto part : {navigationTemplates(),
                          stabilityTemplates(),
                          machineryTemplates(),
                          electricalTemplates(),
                          radioTemplates(),
                          safetyTemplates(),
                          communicationTemplates(),
                          regulationsFacts(),
                          colregFacts(),
                          gmdssFacts(),
                          deckFacts(),
                          engineFacts(),
                          safetyFacts(),
                          deckManagementNavigationTemplates(),
                          deckManagementShipTemplates(),
                          deckOperationalNavigationTemplates(),
                          deckOperationalShipTemplates(),
                          engineManagementPlantTemplates(),
                          engineManagementShipTemplates(),
                          engineOperationalPlantTemplates(),
                          engineOperationalShipTemplates(),
                          gmdssTemplates()}) {
            // Appends the part's rows in their own order. An empty part adds nothing, and a key
            // repeated across parts is kept twice because nothing here compares keys.
            v.insert(v.end(), part.begin(), part.end());
        }
        return v;
    }();
    // The vector is never modified after construction, so its storage does not move and the
    // returned span keeps pointing at valid rows.
    return all;
}

// Built like allTemplates, but from the nine "uses" parts listed below and producing TemplateUse
// rows.
std::span<const TemplateUse> allTemplateUses() {
    static const std::vector<TemplateUse> all = [] {
        std::vector<TemplateUse> v;
        // The order of these nine parts fixes the order of the combined list of uses.
        for (auto part : {deckManagementNavigationUses(), deckManagementShipUses(),
                          deckOperationalNavigationUses(), deckOperationalShipUses(),
                          engineManagementPlantUses(), engineManagementShipUses(),
                          engineOperationalPlantUses(), engineOperationalShipUses(), gmdssUses()}) {
            // As above, rows are appended as given and duplicates are not filtered.
            v.insert(v.end(), part.begin(), part.end());
        }
        return v;
    }();
    // Returns a span over the static vector, so callers may keep it for the program's lifetime.
    return all;
}

namespace {

// One row of the competence table: a result key and the template keys whose questions serve it.
struct Assignment {
    // Views a string literal in the table below, so it never dangles.
    std::string_view resultKey;
    // Template keys in the order written. The same key may appear under several competences; for
    // example, nav.sdt is listed under deckmanc4, deckmanc9, deckoptc1, deckoptc2, deckoptc3,
    // deckoptc4 and deckoptc9.
    std::vector<std::string_view> ids;
};

// Returns a reference to a table built on first use, so templatesForCompetence can hand out spans
// into its rows.
const std::vector<Assignment>& assignments() {
    // Fifty-nine rows, grouped as deck management, deck operational, engine management, engine
    // operational and GMDSS. The numbering skips values; for example, deckmanc7 and deckoptc6 have
    // no row, so looking either up yields an empty list. Within a row, keys from different areas
    // (nav, stab, eng, reg, safef and others) may be mixed freely.
    static const std::vector<Assignment> table = {
        // ---- deck management level
        {"deckmanc1", {"nav.ukc", "nav.squat", "deck.ecdis", "colreg.rules"}},
        {"deckmanc2",
         {"nav.transit_error", "radar.echo_range", "radar.horizon", "deck.radar", "deck.compass"}},
        {"deckmanc3",
         {"nav.compass_error", "nav.course_conversion", "nav.transit_error", "nav.gyro_bearing",
          "nav.variation_update", "deck.compass"}},
        {"deckmanc4",
         {"nav.expanding_square", "nav.search_time", "nav.sdt", "nav.set_drift", "nav.williamson",
          "deck.emergency", "gmdss.frequencies", "smcp.markers"}},
        {"deckmanc5", {"eng.man_hours"}},
        {"deckmanc6", {"nav.gyro_bearing", "deck.radar", "deck.ecdis", "deck.compass"}},
        {"deckmanc8",
         {"nav.true_wind", "nav.beaufort", "nav.pressure_units", "eng.temperature_units",
          "nav.tide_twelfths", "nav.set_drift", "deck.weather"}},
        {"deckmanc9",
         {"nav.ukc", "nav.anchor_cable", "stab.list", "stab.tpc", "nav.sdt", "colreg.sound",
          "deck.emergency"}},
        {"deckmanc10", {"nav.true_wind", "nav.closing_range", "colreg.rules", "colreg.sound"}},
        {"deckmanc11",
         {"eng.slip", "eng.cube_law", "eng.sfoc", "eng.endurance", "eng.piston_speed",
          "elec.sync_speed", "engf.machinery", "engf.internal", "engf.electrical"}},
        {"deckmanc12", {"stab.loadline_marks", "stab.gm", "deck.cargo", "deck.imdg"}},
        {"deckmanc13", {"stab.trim", "stab.tpc", "reg.solas", "deck.cargo", "safef.safe_work"}},
        {"deckmanc14",
         {"stab.stowage", "stab.tank_volume", "eng.temperature_units", "safety.gas_units",
          "deck.imdg", "safef.fire", "safef.medical", "reg.marpol"}},
        {"deckmanc15", {"stab.trim", "stab.mean_draft"}},
        {"deckmanc16", {"safef.leadership"}},
        {"deckmanc17",
         {"safety.gas_units", "safety.risk", "eng.pump_power", "eng.pressure_units", "safef.lsa",
          "safef.fire", "safef.safe_work", "reg.codes"}},
        {"deckmanc18",
         {"stab.list", "stab.tpc", "stab.fsc", "eng.pump_time", "safety.risk", "safef.fire",
          "safef.safe_work"}},
        {"deckmanc20",
         {"med.burns", "med.parkland", "med.dose", "med.drip", "eng.temperature_units",
          "safef.medical", "safef.medical_care", "safef.safe_work"}},
        // ---- deck operational level
        {"deckoptc1",
         {"nav.sdt", "nav.eta", "nav.compass_error", "nav.course_conversion", "nav.set_drift",
          "nav.plane_sailing", "nav.parallel_sailing", "nav.horizon", "nav.tide_twelfths",
          "nav.chart_scale", "nav.zone_time", "nav.variation_update", "nav.gyro_bearing",
          "deck.compass"}},
        {"deckoptc2",
         {"nav.closing_range", "nav.compass_error", "nav.transit_error", "nav.sdt", "nav.zone_time",
          "safety.rest_hours", "colreg.rules", "colreg.lights", "colreg.sound", "reg.stcw"}},
        {"deckoptc3",
         {"radar.echo_range", "radar.prf_range", "radar.pulse_length", "radar.horizon",
          "nav.closing_range", "nav.sdt", "deck.radar", "colreg.rules"}},
        {"deckoptc4",
         {"nav.ukc", "nav.squat", "nav.chart_scale", "nav.sdt", "nav.eta", "nav.tide_twelfths",
          "deck.ecdis"}},
        {"deckoptc5",
         {"nav.williamson", "nav.expanding_square", "nav.search_time", "med.burns",
          "deck.emergency", "safef.lsa", "safef.fire", "gmdss.frequencies"}},
        {"deckoptc7",
         {"smcp.phonetic", "smcp.numbers", "radio.vhf_channel", "smcp.markers", "ics.flags",
          "gmdss.frequencies", "gmdss.areas"}},
        {"deckoptc9",
         {"nav.squat", "nav.rate_of_turn", "nav.anchor_cable", "nav.williamson", "nav.ukc",
          "nav.sdt", "colreg.rules", "colreg.sound"}},
        {"deckoptc10",
         {"stab.stowage", "stab.deadweight", "stab.tpc", "stab.tank_volume", "stab.mean_draft",
          "stab.fwa", "deck.cargo", "deck.imdg", "reg.marpol"}},
        {"deckoptc11",
         {"stab.tank_volume", "eng.pump_time", "stab.mean_draft", "stab.list", "safety.gas_units",
          "deck.cargo", "safef.safe_work"}},
        {"deckoptc12",
         {"eng.oil_discharge", "eng.ows_ppm", "eng.sulphur", "stab.tank_volume", "eng.pump_time",
          "reg.marpol", "reg.codes"}},
        {"deckoptc13",
         {"stab.gm", "stab.list", "stab.fsc", "stab.tpc", "stab.fwa", "stab.loadline_marks",
          "safef.lsa", "safef.fire", "deck.emergency"}},
        {"deckoptc17",
         {"eng.oil_discharge", "eng.sulphur", "stab.loadline_marks", "safety.rest_hours",
          "reg.solas", "reg.marpol", "reg.stcw", "reg.codes", "deck.imdg"}},
        // ---- engine management level
        {"engmanc1", {"eng.endurance", "engf.machinery"}},
        {"engmanc2",
         {"eng.maintenance", "eng.man_hours", "eng.endurance", "eng.cube_law", "eng.pump_time",
          "safety.rest_hours", "safety.risk", "safef.leadership"}},
        {"engmanc3",
         {"eng.sfoc", "eng.thermal_efficiency", "eng.slip", "eng.piston_speed",
          "eng.pressure_units", "eng.temperature_units", "eng.heat", "eng.pump_power",
          "engf.machinery"}},
        {"engmanc4", {"eng.cube_law", "eng.sulphur", "engf.machinery", "engf.workshop"}},
        {"engmanc5",
         {"elec.ohm", "elec.power", "elec.three_phase", "elec.sync_speed", "elec.motor_slip",
          "elec.gen_frequency", "elec.transformer", "elec.star_delta", "engf.electrical"}},
        {"engmanc6", {"elec.motor_slip", "elec.three_phase", "engf.electrical"}},
        {"engmanc7", {"eng.vernier", "safety.risk", "safef.safe_work"}},
        {"engmanc8",
         {"eng.pressure_units", "eng.temperature_units", "eng.slip", "eng.sfoc", "eng.heat",
          "eng.pump_power", "engf.machinery", "engf.electrical"}},
        {"engmanc9",
         {"safety.gas_units", "safety.risk", "safety.rest_hours", "med.burns", "safef.safe_work",
          "safef.fire", "engf.electrical", "safef.lsa"}},
        {"engmanc10", {"stab.trim", "stab.mean_draft"}},
        {"engmanc11", {"safef.leadership", "safef.safe_work"}},
        {"engmanc12",
         {"safety.gas_units", "safety.risk", "eng.pump_power", "eng.pressure_units", "safef.lsa",
          "safef.fire", "safef.safe_work"}},
        {"engmanc13",
         {"eng.pump_time", "stab.list", "stab.tpc", "safety.risk", "deck.emergency", "safef.fire",
          "safef.lsa"}},
        {"engmanc14", {"eng.maintenance", "reg.codes", "reg.stcw"}},
        // ---- engine operational level
        {"engoptc1",
         {"eng.pressure_units", "eng.temperature_units", "eng.sfoc", "eng.endurance",
          "eng.pump_time", "engf.machinery", "safef.safe_work", "engf.internal",
          "safety.rest_hours", "reg.stcw"}},
        {"engoptc2",
         {"smcp.phonetic", "smcp.numbers", "radio.vhf_channel", "smcp.markers", "ics.flags",
          "engf.internal"}},
        {"engoptc3",
         {"smcp.phonetic", "smcp.numbers", "radio.vhf_channel", "elec.battery", "engf.internal",
          "smcp.markers", "deck.emergency", "engf.electrical"}},
        {"engoptc4",
         {"eng.slip", "eng.cube_law", "eng.sfoc", "eng.thermal_efficiency", "eng.piston_speed",
          "eng.pressure_units", "eng.temperature_units", "eng.heat", "eng.pump_power",
          "eng.hydraulic", "elec.gen_frequency", "engf.machinery"}},
        {"engoptc5",
         {"stab.tank_volume", "eng.pump_time", "eng.pump_power", "eng.endurance", "eng.heat",
          "eng.ows_ppm", "engf.machinery"}},
        {"engoptc6",
         {"elec.ohm", "elec.power", "elec.three_phase", "elec.sync_speed", "elec.motor_slip",
          "elec.gen_frequency", "elec.transformer", "elec.resistors", "elec.star_delta",
          "elec.battery", "engf.electrical"}},
        {"engoptc7",
         {"elec.ohm", "elec.resistors", "elec.battery", "elec.power", "elec.star_delta",
          "engf.electrical"}},
        {"engoptc8",
         {"eng.micrometer", "eng.vernier", "eng.lathe", "eng.tap_drill", "eng.inch_mm",
          "eng.torque", "engf.workshop"}},
        {"engoptc9",
         {"eng.maintenance", "eng.torque", "eng.hydraulic", "eng.micrometer", "engf.machinery",
          "engf.workshop", "eng.man_hours"}},
        {"engoptc10",
         {"eng.oil_discharge", "eng.ows_ppm", "eng.sulphur", "stab.tank_volume", "eng.pump_time",
          "reg.marpol", "reg.solas", "reg.codes"}},
        {"engoptc11",
         {"stab.gm", "stab.list", "stab.tpc", "stab.fsc", "stab.fwa", "stab.tank_volume",
          "safef.lsa", "safef.fire"}},
        {"engoptc15",
         {"eng.oil_discharge", "eng.sulphur", "reg.solas", "reg.marpol", "reg.codes",
          "safety.rest_hours", "reg.stcw"}},
        {"engoptc16",
         {"safef.safe_work", "eng.man_hours", "safety.risk", "safety.rest_hours",
          "safef.leadership", "reg.stcw", "safef.lsa", "safef.fire", "deck.emergency",
          "safety.gas_units", "safef.medical", "smcp.markers", "oplant.time_aloud",
          "oplant.spoken_reading"}},
        // ---- GMDSS
        {"gmdssc1",
         {"radio.wavelength", "radio.quarter_wave", "radio.vhf_channel", "radio.mmsi",
          "radio.decibel", "elec.battery", "nav.zone_time", "smcp.phonetic", "gmdss.frequencies",
          "gmdss.areas", "smcp.markers", "smcp.numbers", "elec.power"}},
        {"gmdssc2",
         {"radio.mmsi", "radio.vhf_channel", "elec.battery", "nav.zone_time", "smcp.phonetic",
          "gmdss.frequencies", "gmdss.areas", "smcp.markers", "deck.emergency", "radio.wavelength",
          "radio.quarter_wave", "radio.decibel", "smcp.numbers", "goc.navtex_header"}},
    };
    // Returned by reference, so the table is never copied, however often it is consulted.
    return table;
}

}  // namespace

// A linear scan over the table. The comparison is exact and case-sensitive, so "GMDSSC1" does not
// find the gmdssc1 row.
std::span<const std::string_view> templatesForCompetence(std::string_view resultKey) {
    for (const auto& a : assignments()) {
        // The first matching row wins, so a repeated result key would leave any later row
        // unreachable. The returned span views a.ids inside the static table, so it stays valid
        // after the call.
        if (a.resultKey == resultKey)
            return a.ids;
    }
    // An unknown or empty key returns an empty span rather than an error, so the caller simply
    // sees no templates for it.
    return {};
}

}  // namespace velmor::bankgen
