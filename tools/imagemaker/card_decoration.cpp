// The competence-card decoration: a compass rose over chart lines, a dashed course and a few
// waves, all in translucent white. The card draws it scaled to its height at its bottom right,
// so the picture fades out towards its left edge and a little towards its top, where the card's
// texts and badges sit.
//
// The shapes are first painted as an opacity map (grey levels on black, later shapes covering
// earlier ones), which is then turned into white of that opacity. Overlapping shapes therefore
// never add up to brighter patches.

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "images.h"

namespace velmor::imagemaker {

namespace {

constexpr QPointF kRoseCentre(735, 238);
constexpr double kRoseRadius = 200;

QColor opacity(int level) {
    return QColor(level, level, level);
}

double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QPointF polar(QPointF centre, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

void drawChartLines(QPainter& p) {
    // Parallels and meridians, the meridians converging slightly as on a chart of high latitude.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(opacity(30), 1.6));
    for (double y = 48; y < kCardDecorationHeight; y += 96) {
        p.drawLine(QPointF(0, y), QPointF(kCardDecorationWidth, y));
    }
    for (double x = 24; x < kCardDecorationWidth + 96; x += 96) {
        const double lean = (x - kCardDecorationWidth / 2.0) * 0.06;
        p.drawLine(QPointF(x - lean, 0), QPointF(x + lean, kCardDecorationHeight));
    }
}

void drawCourse(QPainter& p) {
    QPainterPath course;
    course.moveTo(40, 360);
    course.cubicTo(200, 250, 330, 390, 470, 300);
    course.cubicTo(520, 268, 545, 250, 560, 238);
    QPen pen(opacity(72), 4);
    pen.setDashPattern({4, 3});
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(course);

    // Waypoints along the course.
    p.setPen(QPen(opacity(90), 3.5));
    p.setBrush(opacity(0));
    for (const QPointF point : {QPointF(40, 360), QPointF(256, 318), QPointF(470, 300)}) {
        p.drawEllipse(point, 9, 9);
    }
}

void drawRose(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(opacity(14));
    p.drawEllipse(kRoseCentre, kRoseRadius, kRoseRadius);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(opacity(92), 4));
    p.drawEllipse(kRoseCentre, kRoseRadius, kRoseRadius);
    p.setPen(QPen(opacity(64), 2));
    p.drawEllipse(kRoseCentre, kRoseRadius - 18, kRoseRadius - 18);
    p.drawEllipse(kRoseCentre, 64.0, 64.0);

    // Degree marks: every 5 degrees, longer every 30.
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const bool major = degrees % 30 == 0;
        p.setPen(QPen(opacity(major ? 96 : 60), major ? 3.5 : 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(polar(kRoseCentre, kRoseRadius - 2, degrees),
                   polar(kRoseCentre, kRoseRadius - (major ? 30 : 16), degrees));
    }

    // Sixteen points, shortest first so the longer ones lie on top. Each point has a lit half
    // and a shaded half, as on a printed compass card.
    struct Point {
        int step;
        double length;
        double halfWidth;
    };
    constexpr Point kPoints[] = {{1, 96, 11}, {2, 132, 20}, {4, 178, 28}};
    p.setPen(Qt::NoPen);
    for (const Point& point : kPoints) {
        for (int k = 0; k < 16; k += point.step) {
            if (point.step < 4 && k % (point.step * 2) == 0) {
                continue;  // drawn as a longer point
            }
            const double degrees = k * 22.5;
            const QPointF tip = polar(kRoseCentre, point.length, degrees);
            const QPointF left = polar(kRoseCentre, point.halfWidth, degrees - 45);
            const QPointF right = polar(kRoseCentre, point.halfWidth, degrees + 45);
            p.setBrush(opacity(point.step == 4 ? 112 : 86));
            p.drawPolygon(QPolygonF({kRoseCentre, left, tip}));
            p.setBrush(opacity(point.step == 4 ? 50 : 40));
            p.drawPolygon(QPolygonF({kRoseCentre, tip, right}));
        }
    }
    p.setBrush(opacity(120));
    p.drawEllipse(kRoseCentre, 9.0, 9.0);

    // A north marker: a small arrowhead above the ring.
    p.setBrush(opacity(100));
    p.drawPolygon(
        QPolygonF({polar(kRoseCentre, kRoseRadius + 26, 0), polar(kRoseCentre, kRoseRadius + 6, -4),
                   polar(kRoseCentre, kRoseRadius + 6, 4)}));
}

void drawWaves(QPainter& p) {
    struct Wave {
        double y;
        double amplitude;
        double period;
        double phase;
        int level;
    };
    constexpr Wave kWaves[] = {
        {422, 9, 150, 0.0, 34},
        {446, 8, 120, 1.3, 52},
        {468, 7, 96, 2.4, 70},
    };
    for (const Wave& wave : kWaves) {
        QPainterPath band;
        band.moveTo(0, kCardDecorationHeight);
        for (int x = 0; x <= kCardDecorationWidth; x += 4) {
            band.lineTo(x,
                        wave.y - wave.amplitude *
                                     std::sin(2 * std::numbers::pi * x / wave.period + wave.phase));
        }
        band.lineTo(kCardDecorationWidth, kCardDecorationHeight);
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(opacity(wave.level / 2));
        p.drawPath(band);
        // A brighter crest line along the top of each band.
        QPainterPath crest;
        for (int x = 0; x <= kCardDecorationWidth; x += 4) {
            const double y =
                wave.y -
                wave.amplitude * std::sin(2 * std::numbers::pi * x / wave.period + wave.phase);
            if (x == 0) {
                crest.moveTo(x, y);
            } else {
                crest.lineTo(x, y);
            }
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(opacity(wave.level + 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crest);
    }
}

}  // namespace

QImage drawCardDecoration() {
    QImage map(kCardDecorationWidth, kCardDecorationHeight, QImage::Format_RGB32);
    map.fill(Qt::black);
    {
        QPainter p(&map);
        p.setRenderHint(QPainter::Antialiasing);
        drawChartLines(p);
        drawCourse(p);
        drawRose(p);
        drawWaves(p);
    }

    QImage image(kCardDecorationWidth, kCardDecorationHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kCardDecorationHeight; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(map.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double vertical = 0.55 + 0.45 * smoothstep(0, 0.35 * kCardDecorationHeight, y);
        for (int x = 0; x < kCardDecorationWidth; ++x) {
            const double horizontal = smoothstep(0, 0.62 * kCardDecorationWidth, x);
            const int alpha = int(std::lround(qRed(from[x]) * horizontal * vertical));
            to[x] = qRgba(255, 255, 255, alpha);
        }
    }
    return image;
}

}  // namespace velmor::imagemaker
