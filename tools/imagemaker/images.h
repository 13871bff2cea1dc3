#pragma once
// The program's own pictures, each drawn from scratch with QPainter. Every function returns the
// same pixels on every run: nothing depends on time, randomness or the machine's fonts beyond the
// font files named in logo.cpp.

#include <QImage>

namespace velmor::imagemaker {

// Side-menu logo, 1248 x 496, transparent background: a ship's-wheel-and-anchor mark beside
// "VELMOR" over a "PHILIPPINES" line, in white with a light-blue accent for the blue menu.
QImage drawLogo();
inline constexpr int kLogoWidth = 1248;
inline constexpr int kLogoHeight = 496;

// Competence-card decoration, 960 x 480, transparent: translucent white compass rose, chart
// lines and waves that fade out towards the left edge, laid over the card's blue gradient at
// its bottom right.
QImage drawCardDecoration();
inline constexpr int kCardDecorationWidth = 960;
inline constexpr int kCardDecorationHeight = 480;

// Study-mode header picture, 480 x 256, opaque: a container ship at sea in the evening light.
QImage drawHeaderPicture();
inline constexpr int kHeaderPictureWidth = 480;
inline constexpr int kHeaderPictureHeight = 256;

}  // namespace velmor::imagemaker
