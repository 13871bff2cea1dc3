#pragma once
// Painting helpers shared by the screens.

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRectF>

namespace velmor {

// A gradient from the top-left corner of `rect` to its bottom-right corner.
QLinearGradient diagonalGradient(const QRectF& rect, const QColor& from, const QColor& to);
// The blue diagonal gradient of the side menu, headers, cards and title strips.
QLinearGradient blueGradient(const QRectF& rect);

// The strip at the top of a rounded card: `rect` with only its top corners rounded, so that it
// sits inside the card's rounded border.
QPainterPath topRoundedStrip(const QRectF& rect, qreal radius);

}  // namespace velmor
