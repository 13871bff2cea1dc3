// The study-mode header picture: a container ship under way in the evening, the sun setting
// behind her over a calm sea. The header shows it 80 pixels high, so the ship, the sun and the
// container colours carry the picture; the small details only add texture.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "images.h"

namespace velmor::imagemaker {

namespace {

constexpr double kWidth = kHeaderPictureWidth;
constexpr double kHeight = kHeaderPictureHeight;
constexpr double kHorizon = 160;
constexpr double kWaterline = 198;
constexpr QPointF kSun(372, 150);

// A fixed-seed generator, so the texture of the sea is the same on every run.
class Dice {
public:
    double next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(state_ >> 11) / double(1ULL << 53);
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint64_t state_ = 0x5EA5CA9E;
};

void drawSky(QPainter& p) {
    // The sky gradient runs from the top row to the horizon, so its stops 0 to 1 map onto rows 0
    // to 160; the 0.88 stop, for example, lands near row 141.
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0.0, QColor(0x12, 0x3A, 0x6E));
    sky.setColorAt(0.40, QColor(0x3B, 0x74, 0xAC));
    sky.setColorAt(0.72, QColor(0xC9, 0x9A, 0x9A));
    sky.setColorAt(0.88, QColor(0xF4, 0xB0, 0x7C));
    sky.setColorAt(1.0, QColor(0xFF, 0xD8, 0x9E));
    p.fillRect(QRectF(0, 0, kWidth, kHorizon), sky);

    // The glow fills the same rectangle as the sky, so it stops at the horizon; its colour fades
    // to alpha 0 at 190 pixels from the sun's centre.
    QRadialGradient glow(kSun, 190);
    glow.setColorAt(0.0, QColor(255, 226, 160, 210));
    glow.setColorAt(0.25, QColor(255, 190, 120, 110));
    glow.setColorAt(1.0, QColor(255, 170, 110, 0));
    p.fillRect(QRectF(0, 0, kWidth, kHorizon), glow);
}

// Long thin evening clouds, lit from below by the low sun.
void drawClouds(QPainter& p) {
    struct Cloud {
        QPointF centre;
        double halfLength;
        double halfHeight;
    };
    constexpr Cloud kClouds[] = {
        {{96, 58}, 84, 7},  {{150, 66}, 60, 5}, {{262, 40}, 96, 6},    {{342, 98}, 92, 5},
        {{438, 72}, 62, 6}, {{60, 112}, 70, 4}, {{220, 120}, 66, 3.5},
    };
    p.setPen(Qt::NoPen);
    for (const Cloud& cloud : kClouds) {
        // The ellipse's bounding box; for the first cloud this spans x 12 to 180 and y 51 to 65.
        const QRectF box(cloud.centre.x() - cloud.halfLength, cloud.centre.y() - cloud.halfHeight,
                         2 * cloud.halfLength, 2 * cloud.halfHeight);
        // The gradient runs from the top of the box to its bottom, so each cloud is darker violet
        // above and warm underneath.
        QLinearGradient shade(box.topLeft(), box.bottomLeft());
        shade.setColorAt(0.0, QColor(0x6E, 0x6A, 0x9A, 90));
        shade.setColorAt(1.0, QColor(0xFF, 0xC2, 0x9E, 150));
        p.setBrush(shade);
        p.drawEllipse(box);
        // A second, smaller ellipse raised and shifted right adds a lump; for the first cloud the
        // box moves by +25.2, -4.2, -42 and -1.4, giving x 37.2 to 138 and y 46.8 to 63.6.
        p.drawEllipse(box.adjusted(cloud.halfLength * 0.3, -cloud.halfHeight * 0.6,
                                   -cloud.halfLength * 0.5, -cloud.halfHeight * 0.2));
    }
}

void drawSun(QPainter& p) {
    // The sun's centre is at row 150 and its radius is 22, so without this clip the disc would
    // reach row 172, below the horizon at 160; save and restore keep the clip from reaching later
    // drawing.
    p.save();
    p.setClipRect(QRectF(0, 0, kWidth, kHorizon));
    QRadialGradient disc(kSun, 22);
    disc.setColorAt(0.0, QColor(0xFF, 0xFB, 0xE8));
    disc.setColorAt(0.7, QColor(0xFF, 0xE6, 0xA8));
    disc.setColorAt(1.0, QColor(0xFF, 0xC8, 0x78));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(kSun, 22.0, 22.0);
    p.restore();
}

// Low hills of a far coast on the horizon.
void drawCoast(QPainter& p) {
    QPainterPath coast;
    // Two closed subpaths: hills from x 0 to 200 and a low rise from 420 to 480, both based on the
    // horizon row.
    coast.moveTo(0, kHorizon);
    coast.lineTo(0, kHorizon - 9);
    coast.cubicTo(30, kHorizon - 16, 60, kHorizon - 6, 88, kHorizon - 12);
    coast.cubicTo(118, kHorizon - 19, 150, kHorizon - 5, 190, kHorizon - 2);
    coast.lineTo(200, kHorizon);
    coast.closeSubpath();
    coast.moveTo(420, kHorizon);
    coast.cubicTo(440, kHorizon - 6, 462, kHorizon - 7, 480, kHorizon - 4);
    coast.lineTo(480, kHorizon);
    coast.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0x5E, 0x8A, 200));
    p.drawPath(coast);
}

void drawSea(QPainter& p, Dice& dice) {
    QLinearGradient sea(0, kHorizon, 0, kHeight);
    sea.setColorAt(0.0, QColor(0x6C, 0x84, 0xA8));
    sea.setColorAt(0.25, QColor(0x2F, 0x5E, 0x8E));
    sea.setColorAt(1.0, QColor(0x0C, 0x2A, 0x4E));
    p.fillRect(QRectF(0, kHorizon, kWidth, kHeight - kHorizon), sea);

    // Ripples, longer and brighter towards the viewer.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 260; ++i) {
        // Raising a uniform draw to the power 1.6 pulls depths towards 0, so ripples crowd near
        // the horizon as in perspective; a draw of 0.5 gives a depth of about 0.33.
        const double depth = std::pow(dice.next(), 1.6);  // 0 at the horizon, 1 at the bottom
        const double y = kHorizon + 2 + depth * (kHeight - kHorizon - 2);
        // The x range reaches 10 pixels past each side, so ripples are cut off at the edges
        // instead of stopping short of them.
        const double x = dice.between(-10, kWidth + 10);
        const double length = 4 + depth * 22 * dice.between(0.6, 1.2);
        const int alpha = int(30 + 60 * depth);
        p.setPen(
            QPen(QColor(0x8C, 0xB6, 0xDA, alpha), 0.8 + depth * 0.9, Qt::SolidLine, Qt::RoundCap));
        QPainterPath ripple;
        ripple.moveTo(x - length / 2, y);
        // The control point lies above both ends, so each ripple is a shallow arch 1 to 2 pixels
        // high, taller nearer the viewer.
        ripple.quadTo(x, y - 1 - depth, x + length / 2, y);
        p.drawPath(ripple);
    }

    // The sun's path on the water: warm glints that spread out towards the viewer.
    for (int i = 0; i < 170; ++i) {
        // Depth here is uniform, unlike the ripples, so glints are spread evenly from the horizon
        // down.
        const double depth = dice.next();
        const double y = kHorizon + 1 + depth * (kHeight - kHorizon - 1);
        const double spread = 8 + depth * 60;
        // The sum of three draws minus 1.5 lies in [-1.5, 1.5] and peaks at 0, so the offset stays
        // within ±spread and clusters under the sun; at depth 1 the spread is 68.
        const double offset = (dice.next() + dice.next() + dice.next() - 1.5) / 1.5 * spread;
        const double length = 3 + depth * 16 * dice.between(0.5, 1.0);
        // Alpha falls with depth and with distance from the sun's column, down to 0 at worst;
        // depth 0.5 at half the spread gives 230 - 75 - 40 = 115. The max below keeps it at 30 or
        // more.
        const int alpha = int(230 - 150 * depth - 80 * std::abs(offset) / spread);
        p.setPen(QPen(QColor(0xFF, 0xD9, 0x96, std::max(alpha, 30)), 1.0 + depth * 1.6,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(kSun.x() + offset - length / 2, y),
                   QPointF(kSun.x() + offset + length / 2, y));
    }
}

// The deck line of the hull, rising towards the bow.
double deckY(double x) {
    // The deck is flat at row 177 for x from 150 aft and rises quadratically forward of that; x =
    // 50 gives 177 - 7 = 170, where a smaller y is higher.
    return 177 - 7 * std::pow(std::max(0.0, (150 - x) / 100), 2);
}

QPainterPath hullOutline() {
    QPainterPath hull;
    hull.moveTo(48, deckY(48) - 2);
    // The deck is sampled every 6 pixels from 60 to 318 inclusive.
    for (double x = 60; x <= 318; x += 6) {
        hull.lineTo(x, deckY(x));
    }
    hull.lineTo(322, deckY(322) - 1);  // stern
    hull.lineTo(316, kWaterline + 1);
    hull.lineTo(70, kWaterline + 1);
    hull.cubicTo(60, kWaterline - 4, 52, kWaterline - 14, 48, deckY(48) - 2);  // raked stem
    hull.closeSubpath();
    return hull;
}

void drawContainers(QPainter& p) {
    const QColor palette[] = {
        QColor(0xC8, 0x3E, 0x3A), QColor(0xE8, 0x8F, 0x2E), QColor(0x2A, 0x8C, 0x88),
        QColor(0x2F, 0x5F, 0x9E), QColor(0xE3, 0xC0, 0x4E), QColor(0xD9, 0xDD, 0xE2),
        QColor(0x7A, 0x4E, 0x8E), QColor(0x3E, 0x9E, 0x5A),
    };
    // One stack per entry. Stacks start at x 84 and step 20.2, so the ninth starts at 245.6 and
    // ends at 264.6, clear of the accommodation block at 276.
    constexpr int kTiers[] = {2, 3, 3, 4, 4, 4, 4, 4, 4};  // bow to bridge
    constexpr double kBoxWidth = 19;
    constexpr double kBoxHeight = 8;
    double x = 84;
    int colour = 3;
    for (const int tiers : kTiers) {
        // Each stack stands on the deck height at its aft edge. Because the deck rises forward,
        // the forward part of the bottom box overlaps the hull.
        const double base = deckY(x + kBoxWidth) - 1;
        for (int tier = 0; tier < tiers; ++tier) {
            // The height of 7.2 leaves a 0.8-pixel gap between tiers.
            const QRectF box(x, base - (tier + 1) * kBoxHeight, kBoxWidth, kBoxHeight - 0.8);
            // This scrambles the colours but always stays in 0 to 7; starting from 3, tier 0 gives
            // (15 + 3) % 8 = 2, then tier 1 gives (10 + 1 + 3) % 8 = 6.
            colour = (colour * 5 + tier + 3) % 8;
            const QColor body = palette[colour];
            p.fillRect(box, body);
            // Corrugation and a lit top edge.
            p.setPen(QPen(body.darker(135), 0.7));
            for (double rib = box.left() + 2.5; rib < box.right() - 1; rib += 2.5) {
                p.drawLine(QPointF(rib, box.top() + 1.2), QPointF(rib, box.bottom() - 0.6));
            }
            p.fillRect(QRectF(box.left(), box.top(), box.width(), 1.2), body.lighter(130));
        }
        x += kBoxWidth + 1.2;
    }
}

void drawSuperstructure(QPainter& p) {
    // Accommodation block, wider bridge deck on top.
    const QRectF block(276, 128, 30, deckY(290) - 128);
    QLinearGradient wall(block.topLeft(), block.topRight());
    wall.setColorAt(0.0, QColor(0xC4, 0xC8, 0xD2));
    wall.setColorAt(0.8, QColor(0xE6, 0xE4, 0xE2));
    wall.setColorAt(1.0, QColor(0xFF, 0xE8, 0xCC));
    p.fillRect(block, wall);
    // The bridge deck is 46 wide, overhanging the 30-wide block by 8 on each side.
    p.fillRect(QRectF(268, 122, 46, 7), QColor(0xEC, 0xEA, 0xE8));
    p.fillRect(QRectF(268, 128, 46, 1.2), QColor(0x8E, 0x94, 0xA4));

    // Bridge windows, and the lit windows of the decks below.
    p.fillRect(QRectF(270, 123.5, 42, 3), QColor(0x22, 0x33, 0x4E));
    for (int deck = 0; deck < 4; ++deck) {
        const double y = 134 + deck * 10;
        for (int w = 0; w < 5; ++w) {
            // Every third window counting across all decks is lit; on the top deck these are
            // windows 1 and 4.
            const bool lit = (deck * 5 + w) % 3 == 1;
            p.fillRect(QRectF(279 + w * 5.4, y, 3.2, 2.6),
                       lit ? QColor(0xFF, 0xD6, 0x8A) : QColor(0x34, 0x46, 0x62));
        }
    }

    // Funnel with the company band, behind and above the bridge.
    QPainterPath funnel;
    // The funnel leans 1 pixel aft from bottom to top and is painted after the block, overlapping
    // its aft edge at x 306.
    funnel.moveTo(306, 158);
    funnel.lineTo(307, 112);
    funnel.lineTo(319, 110);
    funnel.lineTo(318, 158);
    funnel.closeSubpath();
    p.fillPath(funnel, QColor(0xE4, 0xE2, 0xDE));
    p.fillRect(QRectF(306.5, 118, 12, 6), QColor(0x01, 0x8E, 0xD3));
    p.fillRect(QRectF(307, 109, 12, 4), QColor(0x20, 0x22, 0x28));

    // Masts: radar mast on the bridge, foremast at the bow.
    p.setPen(QPen(QColor(0x3A, 0x40, 0x4E), 1.4));
    p.drawLine(QPointF(291, 122), QPointF(291, 102));
    p.drawLine(QPointF(284, 108), QPointF(298, 108));
    p.drawLine(QPointF(66, deckY(66)), QPointF(66, deckY(66) - 26));
    p.drawLine(QPointF(61, deckY(66) - 18), QPointF(71, deckY(66) - 18));
}

QImage shipLayer() {
    // The ship is drawn on its own transparent layer so the reflection can copy it row by row and
    // the warm tint can be limited to its pixels.
    QImage layer(int(kWidth), int(kHeight), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);

    const QPainterPath hull = hullOutline();
    QLinearGradient paint(0, deckY(200), 0, kWaterline);
    paint.setColorAt(0.0, QColor(0x27, 0x3B, 0x5E));
    paint.setColorAt(1.0, QColor(0x14, 0x22, 0x3A));
    p.fillPath(hull, paint);
    p.save();
    // The boot-top and sheer bands span the full width, so clipping to the hull keeps them on it;
    // the sheer band sits at deckY(200) - 6 = 171.
    p.setClipPath(hull);
    p.fillRect(QRectF(0, kWaterline - 6, kWidth, 8), QColor(0xA6, 0x30, 0x36));  // boot-top
    p.fillRect(QRectF(0, deckY(200) - 6, kWidth, 3), QColor(0xE8, 0xE6, 0xE0));  // sheer line
    p.restore();

    drawContainers(p);
    drawSuperstructure(p);

    // The low sun behind her warms the edges facing it.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QLinearGradient warmth(0, 0, kWidth, 0);
    warmth.setColorAt(0.0, QColor(255, 170, 100, 0));
    warmth.setColorAt(1.0, QColor(255, 170, 100, 90));
    p.fillRect(layer.rect(), warmth);
    return layer;
}

// The ship mirrored in the water, broken up by the swell.
void drawReflection(QPainter& p, const QImage& ship) {
    p.save();
    // Rows 1 to 43 below the waterline each copy the ship row the same distance above it, so row
    // 199 copies row 197.
    for (int row = 1; row < 44; ++row) {
        const int target = int(kWaterline) + row;
        const int source = int(kWaterline) - row;
        // Two sines give each row a horizontal shift of at most 3.2 pixels.
        const double wobble = 2.2 * std::sin(row * 1.3) + 1.0 * std::sin(row * 0.37);
        // Opacity falls linearly from about 0.41 at row 1 to about 0.01 at row 43.
        p.setOpacity(0.42 * (1.0 - row / 44.0));
        p.drawImage(QPointF(wobble, target), ship, QRectF(0, source, kWidth, 1));
    }
    // The restore resets the opacity before the wash is drawn.
    p.restore();
}

void drawWash(QPainter& p) {
    p.setPen(Qt::NoPen);
    // Bow wave.
    QPainterPath bow;
    bow.moveTo(64, kWaterline - 2);
    bow.cubicTo(56, kWaterline + 1, 50, kWaterline + 3, 40, kWaterline + 3);
    bow.cubicTo(56, kWaterline + 5, 74, kWaterline + 3, 92, kWaterline + 2);
    bow.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPath(bow);
    // Foam along the side and the wake astern, fanning out.
    p.setBrush(QColor(255, 255, 255, 110));
    // The foam strip runs from 70 to 316, the span of the hull's bottom edge.
    p.drawRect(QRectF(70, kWaterline, 246, 1.6));
    QPainterPath wake;
    wake.moveTo(312, kWaterline - 1);
    wake.cubicTo(350, kWaterline + 1, 400, kWaterline + 2, 470, kWaterline + 3);
    wake.cubicTo(400, kWaterline + 6, 350, kWaterline + 5, 312, kWaterline + 2);
    wake.closeSubpath();
    QLinearGradient fade(312, 0, 470, 0);
    fade.setColorAt(0.0, QColor(255, 255, 255, 190));
    fade.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(fade);
    p.drawPath(wake);
}

void drawGulls(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x1E, 0x2C, 0x48, 200), 1.5, Qt::SolidLine, Qt::RoundCap));
    // Each gull is two quadratic arcs meeting at the given point, with the wing tips 6 pixels out
    // and 1 pixel up.
    for (const QPointF& at : {QPointF(150, 86), QPointF(168, 78), QPointF(190, 96)}) {
        QPainterPath gull;
        gull.moveTo(at + QPointF(-6, -1));
        gull.quadTo(at + QPointF(-3, -4), at);
        gull.quadTo(at + QPointF(3, -4), at + QPointF(6, -1));
        p.drawPath(gull);
    }
}

void drawVignette(QPainter& p) {
    // The gradient is transparent out to 60% of a radius of 0.62 times the width, so mostly the
    // corners darken.
    QRadialGradient vignette(QPointF(kWidth / 2, kHeight / 2), kWidth * 0.62);
    vignette.setColorAt(0.6, QColor(0, 10, 30, 0));
    vignette.setColorAt(1.0, QColor(0, 10, 30, 70));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), vignette);
}

}  // namespace

// The call order is the layering, back to front. The wash is drawn before the ship, so the hull
// covers where the bow wave starts. The single Dice makes the sea identical on every run.
QImage drawHeaderPicture() {
    QImage image(kHeaderPictureWidth, kHeaderPictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    Dice dice;
    drawSky(p);
    drawClouds(p);
    drawSun(p);
    drawCoast(p);
    drawSea(p, dice);
    // The ship layer is rendered once and used twice: copied into the reflection, then drawn on
    // top.
    const QImage ship = shipLayer();
    drawReflection(p, ship);
    drawWash(p);
    p.drawImage(0, 0, ship);
    drawGulls(p);
    drawVignette(p);
    // Painting is ended before the conversion. The image was filled with opaque black first, and
    // dropping the alpha channel gives the RGB32 result.
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace velmor::imagemaker
