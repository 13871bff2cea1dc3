#pragma once
// The topic files of the generator, each with its own list of templates, and small helpers they
// share. Internal to the generator library.

#include <cmath>
#include <cstdio>
#include <span>
#include <string>

#include "bankgen.h"

namespace velmor::bankgen {

std::span<const TemplateInfo> navigationTemplates();
std::span<const TemplateInfo> stabilityTemplates();
std::span<const TemplateInfo> machineryTemplates();
std::span<const TemplateInfo> electricalTemplates();
std::span<const TemplateInfo> radioTemplates();
std::span<const TemplateInfo> safetyTemplates();
std::span<const TemplateInfo> communicationTemplates();
std::span<const TemplateInfo> regulationsFacts();
std::span<const TemplateInfo> colregFacts();
std::span<const TemplateInfo> gmdssFacts();
std::span<const TemplateInfo> deckFacts();
std::span<const TemplateInfo> engineFacts();
std::span<const TemplateInfo> safetyFacts();

// Templates written for one competence group each, with the knowledge items they serve.
std::span<const TemplateInfo> deckManagementNavigationTemplates();
std::span<const TemplateUse> deckManagementNavigationUses();
std::span<const TemplateInfo> deckManagementShipTemplates();
std::span<const TemplateUse> deckManagementShipUses();
std::span<const TemplateInfo> deckOperationalNavigationTemplates();
std::span<const TemplateUse> deckOperationalNavigationUses();
std::span<const TemplateInfo> deckOperationalShipTemplates();
std::span<const TemplateUse> deckOperationalShipUses();
std::span<const TemplateInfo> engineManagementPlantTemplates();
std::span<const TemplateUse> engineManagementPlantUses();
std::span<const TemplateInfo> engineManagementShipTemplates();
std::span<const TemplateUse> engineManagementShipUses();
std::span<const TemplateInfo> engineOperationalPlantTemplates();
std::span<const TemplateUse> engineOperationalPlantUses();
std::span<const TemplateInfo> engineOperationalShipTemplates();
std::span<const TemplateUse> engineOperationalShipUses();
std::span<const TemplateInfo> gmdssTemplates();
std::span<const TemplateUse> gmdssUses();

// The syllabi, one file per competence group.
std::span<const Syllabus> deckManagementSyllabus();
std::span<const Syllabus> deckOperationalSyllabus();
std::span<const Syllabus> engineManagementSyllabus();
std::span<const Syllabus> engineOperationalSyllabus();
std::span<const Syllabus> gmdssSyllabus();

inline constexpr double kPi = 3.14159265358979323846;
inline double rad(double deg) {
    return deg * kPi / 180.0;
}
inline double degOf(double r) {
    return r * 180.0 / kPi;
}
// Normalised to [0, 360).
inline double norm360(double d) {
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360.0 : d;
}
// Rounded to `decimals` places, as the answer text shows it: half away from zero on the decimal
// value (2.675 gives 2.68), not on its binary approximation (2.67499...). The nudge of one part
// in 10^12 only moves values that are a decimal tie.
inline double roundTo(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    const double scaled = v * f;
    return std::round(scaled + std::copysign(std::fabs(scaled) * 1e-12, scaled)) / f;
}
// A direction with one decimal, three digits before the point ("073.5°").
inline std::string course1(double d) {
    d = norm360(roundTo(d, 1));
    if (d >= 359.95)
        d = 0.0;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%05.1f°", d);
    return buf;
}
// "6.5° E" / "2.0° W" for a signed easterly-positive value.
inline std::string eastWest(double v, int decimals = 1) {
    return fixed(std::fabs(v), decimals) + "° " + (v >= 0 ? "E" : "W");
}
inline std::string str(double v, int decimals) {
    return fixed(v, decimals);
}

}  // namespace velmor::bankgen
