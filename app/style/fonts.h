#pragma once
// Fonts of the reviewer: "BebasS" (served by Bebas Neue) and the Material Icons font, whose
// ligatures draw an icon from its name ("quiz", "arrow_back", ...).

#include <QFont>
#include <QIcon>
#include <QString>

namespace velmor {

inline constexpr const char* kBebasFamily = "BebasS";
inline constexpr const char* kIconFamily = "Material Icons";

// Registers the font files found under `fontsFolder` and maps "BebasS" to Bebas Neue.
// Missing files are reported on the debug output; Qt then falls back to a default font.
void registerApplicationFonts(const QString& fontsFolder);

QFont bebasFont(int pixelSize);
QFont iconFont(int pixelSize);
QFont textFont(int pixelSize, bool bold = false);

// The named icon drawn in `color`, `pixelSize` square.
QIcon materialIcon(const QString& name, const QColor& color, int pixelSize);

}  // namespace velmor
