#pragma once
// Painting helpers shared by the screens.

#include <QColor>
#include <QLinearGradient>
#include <QRectF>

namespace velmor {

// A gradient from the top-left corner of `rect` to its bottom-right corner.
QLinearGradient diagonalGradient(const QRectF& rect, const QColor& from, const QColor& to);
// The blue diagonal gradient of the side menu, headers, cards and title strips.
QLinearGradient blueGradient(const QRectF& rect);

}  // namespace velmor
