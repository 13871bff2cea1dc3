#include "style/painting.h"

#include "style/colors.h"

namespace velmor {

QLinearGradient diagonalGradient(const QRectF& rect, const QColor& from, const QColor& to) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

QLinearGradient blueGradient(const QRectF& rect) {
    return diagonalGradient(rect, colors::kBlue, colors::kTeal);
}

}  // namespace velmor
