// The side-menu logo: a ship's wheel around an anchor, then "VELMOR" over a wave rule and a
// spaced-out "PHILIPPINES" line. The menu shows it at about 150 pixels wide on a blue gradient,
// so every shape is bold, light and set off by a soft navy shadow.

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QPolygonF>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "images.h"

namespace velmor::imagemaker {

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kAccent(0xB4, 0xEC, 0xFF);  // light sea blue
const QColor kShadow(0x00, 0x2E, 0x52);

constexpr QPointF kMarkCentre(250, 248);
constexpr double kTextLeft = 540;
constexpr double kTextRight = 1226;

// The condensed display face of the program's titles, with DejaVu Sans when it is not
// installed. Loaded from the font files so the drawing does not depend on the font set-up.
QString titleFamily() {
    static const QString family = [] {
        const char* const files[] = {
            "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        };
        for (const char* file : files) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) {
                return families.first();
            }
        }
        return QStringLiteral("DejaVu Sans");
    }();
    return family;
}

// `text` as an outline whose ink exactly spans `width`, its baseline at `baseline` and its left
// edge at `left`. Extra letter spacing spreads the letters when `spread` is set; otherwise the
// text is scaled to the width.
QPainterPath textLine(const QString& text, double left, double width, double baseline, bool spread,
                      double capHeight) {
    QFont font(titleFamily());
    font.setPixelSize(400);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    double scale = width / path.boundingRect().width();
    if (spread) {
        // Scale for the wanted cap height, then share the remaining width among the gaps.
        scale = capHeight / -path.boundingRect().top();
        const double gaps = double(text.size() - 1);
        const double extra = (width / scale - path.boundingRect().width()) / gaps;
        font.setLetterSpacing(QFont::AbsoluteSpacing, std::max(0.0, extra));
        path = QPainterPath();
        path.addText(0, 0, font, text);
        scale = std::min(scale, width / path.boundingRect().width());
    }
    const QRectF ink = path.boundingRect();
    QTransform transform;
    transform.translate(left, baseline);
    transform.scale(scale, scale);
    transform.translate(-ink.left(), 0);
    return transform.map(path);
}

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath ring(QPointF centre, double outer, double inner) {
    return circle(centre, outer).subtracted(circle(centre, inner));
}

// Eight turned handles and the rim of a ship's wheel.
QPainterPath wheel(QPointF centre) {
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-13, -200, 26, 50), 6, 6);
    handle.addRoundedRect(QRectF(-21, -238, 42, 54), 21, 21);
    handle.setFillRule(Qt::WindingFill);
    handle = handle.simplified();

    QPainterPath result = ring(centre, 178, 144);
    for (int k = 0; k < 8; ++k) {
        QTransform rotation;
        rotation.translate(centre.x(), centre.y());
        rotation.rotate(22.5 + 45.0 * k);
        result = result.united(rotation.map(handle));
    }
    return result;
}

// An anchor standing in the middle of the wheel: ring, stock, shank, crown and two flukes.
QPainterPath anchor(QPointF centre) {
    QPainterPath parts = ring(centre + QPointF(0, -96), 21, 10);
    parts.addRoundedRect(QRectF(centre.x() - 60, centre.y() - 68, 120, 17), 8.5, 8.5);
    parts.addPolygon(QPolygonF({centre + QPointF(-9, -76), centre + QPointF(9, -76),
                                centre + QPointF(12, 82), centre + QPointF(-12, 82)}));
    parts.closeSubpath();

    constexpr double kCrownRadius = 78;
    constexpr double kEndAngle = 62 * std::numbers::pi / 180;
    const QPointF crownCentre = centre + QPointF(0, 6);
    QPainterPath arc;
    for (int i = 0; i <= 40; ++i) {
        const double t = -kEndAngle + 2 * kEndAngle * i / 40;
        const QPointF p =
            crownCentre + QPointF(kCrownRadius * std::sin(t), kCrownRadius * std::cos(t));
        if (i == 0) {
            arc.moveTo(p);
        } else {
            arc.lineTo(p);
        }
    }
    QPainterPathStroker stroker;
    stroker.setWidth(18);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    parts.addPath(stroker.createStroke(arc));

    for (const double side : {-1.0, 1.0}) {
        const double t = side * kEndAngle;
        const QPointF end =
            crownCentre + QPointF(kCrownRadius * std::sin(t), kCrownRadius * std::cos(t));
        // Along the arc towards its end, and outwards from the crown's centre.
        const QPointF along(side * std::cos(t), -std::sin(t) * side);
        const QPointF out(std::sin(t), std::cos(t));
        parts.addPolygon(QPolygonF({end + along * 40, end + out * 24 - along * 6, end + along * 6,
                                    end - out * 24 - along * 6}));
        parts.closeSubpath();
    }
    parts.setFillRule(Qt::WindingFill);
    return parts.simplified();
}

// A gentle wave line as a filled band of the given thickness.
QPainterPath waveRule(double left, double right, double y, double amplitude, double period,
                      double thickness) {
    QPainterPath line;
    constexpr int kSteps = 240;
    for (int i = 0; i <= kSteps; ++i) {
        const double x = left + (right - left) * i / kSteps;
        const double p = y - amplitude * std::sin(2 * std::numbers::pi * (x - left) / period);
        if (i == 0) {
            line.moveTo(x, p);
        } else {
            line.lineTo(x, p);
        }
    }
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

// Three passes of a separable box blur over the alpha channel approximate a Gaussian.
void blurAlpha(std::vector<float>& alpha, int width, int height, int radius) {
    std::vector<float> tmp(alpha.size());
    const auto pass = [&](std::vector<float>& from, std::vector<float>& to, bool horizontal) {
        const int lines = horizontal ? height : width;
        const int length = horizontal ? width : height;
        for (int line = 0; line < lines; ++line) {
            const auto at = [&](int i) -> std::size_t {
                const int c = std::clamp(i, 0, length - 1);
                return horizontal ? std::size_t(line) * width + c : std::size_t(c) * width + line;
            };
            double sum = 0;
            for (int i = -radius; i <= radius; ++i) {
                sum += i < 0 || i >= length ? 0.0 : from[at(i)];
            }
            for (int i = 0; i < length; ++i) {
                to[at(i)] = float(sum / (2 * radius + 1));
                const int leaving = i - radius;
                const int entering = i + radius + 1;
                sum -= leaving < 0 ? 0.0 : from[at(leaving)];
                sum += entering >= length ? 0.0 : from[at(entering)];
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(alpha, tmp, true);
        pass(tmp, alpha, false);
    }
}

// A soft shadow of everything on `layer`, in `colour`, moved down by `offset`.
QImage softShadow(const QImage& layer, const QColor& colour, double opacity, int offset,
                  int radius) {
    const int w = layer.width();
    const int h = layer.height();
    std::vector<float> alpha(std::size_t(w) * h, 0.0f);
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (y + offset < h) {
                alpha[std::size_t(y + offset) * w + x] = qAlpha(row[x]) / 255.0f;
            }
        }
    }
    blurAlpha(alpha, w, h, radius);
    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = int(std::lround(255 * opacity * alpha[std::size_t(y) * w + x]));
            row[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
        }
    }
    return shadow;
}

}  // namespace

QImage drawLogo() {
    QImage layer(kLogoWidth, kLogoHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);

        // The mark: a faint disc inside the wheel, the accent waves, the wheel, the anchor.
        p.setBrush(QColor(255, 255, 255, 52));
        p.drawPath(circle(kMarkCentre, 144));
        p.save();
        p.setClipPath(circle(kMarkCentre, 132));
        p.setBrush(kAccent);
        p.drawPath(waveRule(kMarkCentre.x() - 150, kMarkCentre.x() + 150, kMarkCentre.y() + 88, 7,
                            75, 10));
        p.drawPath(waveRule(kMarkCentre.x() - 150, kMarkCentre.x() + 150, kMarkCentre.y() + 114, 7,
                            75, 10));
        p.restore();
        p.setBrush(kWhite);
        p.drawPath(wheel(kMarkCentre));
        p.drawPath(anchor(kMarkCentre));

        // The words: name, wave rule, country line.
        const double width = kTextRight - kTextLeft;
        const QPainterPath name = textLine(QStringLiteral("VELMOR"), kTextLeft, width, 0, false, 0);
        const double nameHeight = name.boundingRect().height();
        constexpr double kRuleGap = 30;
        constexpr double kSubCap = 78;
        const double blockHeight = nameHeight + 2 * kRuleGap + kSubCap;
        const double top = kMarkCentre.y() - blockHeight / 2;
        // The face is light; a pen of the fill colour gives the strokes enough weight to stay
        // legible when the menu shrinks the logo to an eighth of its size.
        p.setPen(QPen(kWhite, 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(kWhite);
        p.drawPath(name.translated(0, top - name.boundingRect().top()));
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawPath(waveRule(kTextLeft + 4, kTextRight - 4, top + nameHeight + kRuleGap, 5, 88, 10));
        p.setPen(QPen(kAccent, 8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(textLine(QStringLiteral("PHILIPPINES"), kTextLeft + 4, width - 8,
                            top + blockHeight, true, kSubCap - 8));
    }

    QImage logo = softShadow(layer, kShadow, 0.45, 8, 7);
    QPainter p(&logo);
    p.drawImage(0, 0, layer);
    p.end();
    return logo.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace velmor::imagemaker
