// Levels 4 to 6 and the end pictures: dusk, night and fire.
#include "paint_util.h"
#include "scenes.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace art {
namespace {

// A row of buildings with lit windows between x0 and x1, standing on `ground`.
void skyline(QPainter& p, Rng& rng, double x0, double x1, double ground, double minH, double maxH,
             QColor wall, QColor lit, double litShare)
{
    // Buildings are laid left to right while the running x is below x1, so the last one may extend
    // past x1.
    double x = x0;
    while (x < x1) {
        const double w = rng.uniform(22, 48);
        const double h = rng.uniform(minH, maxH);
        p.setBrush(wall);
        p.drawRect(QRectF(x, ground - h, w, h));
        // Window rows start every 8 pixels from 6 below the roof and stop 8 above the ground.
        // Columns run every 7 pixels from 4 inside the left wall to 5 short of the right. A slot
        // is lit only when its draw falls under litShare.
        for (double wy = ground - h + 6; wy < ground - 8; wy += 8) {
            for (double wx = x + 4; wx < x + w - 5; wx += 7) {
                if (rng.uniform(0, 1) < litShare) {
                    p.setBrush(lit);
                    p.drawRect(QRectF(wx, wy, 3, 4));
                }
            }
        }
        // Each building is followed by a gap of 0 to 4 pixels.
        x += w + rng.uniform(0, 4);
    }
}

// A burst: curved trails that droop at their ends, bright tips, and a
// smaller inner burst in a second colour.
void firework(QPainter& p, Rng& rng, QPointF centre, double radius, QColor outer, QColor inner, int rays)
{
    // save and restore give the caller back its pen and brush, since the burst changes both.
    p.save();
    // Faint halo in the outer colour, 1.3 times the radius, at alpha 55.
    glow(p, centre, radius * 1.3, QColor(outer.red(), outer.green(), outer.blue(), 55));
    auto burst = [&](double r, QColor colour, int count, double width) {
        // A fresh twist for each ring shifts all its rays by the same fraction of a step, so the
        // inner and outer rings don't line up.
        const double twist = rng.uniform(0, 1);
        for (int i = 0; i < count; ++i) {
            // Rays are spaced evenly round the circle; with 30 rays the step is 12 degrees.
            const double a = 2 * std::numbers::pi * (i + twist) / count;
            const QPointF dir(std::cos(a), std::sin(a));
            // Each ray is 85 to 100 percent of the ring's radius.
            const double length = r * rng.uniform(0.85, 1.0);
            const QPointF from = centre + dir * (length * 0.3);
            // The tip sits 12% of the length lower than the straight ray would end, because y
            // grows downward. The control point stays on the straight ray at 75%, so the curve
            // droops toward its end.
            const QPointF tip = centre + dir * length + QPointF(0, length * 0.12);
            const QPointF bend = centre + dir * (length * 0.75);
            // The trail's gradient runs from fully transparent at the inner end to the full colour
            // at the tip, so trails fade toward the centre.
            QLinearGradient trail(from, tip);
            QColor faint = colour;
            faint.setAlpha(0);
            trail.setColorAt(0.0, faint);
            trail.setColorAt(1.0, colour);
            QPainterPath path(from);
            path.quadTo(bend, tip);
            // The trail is stroked with the gradient pen and no brush; then the pen is cleared so
            // the round tip is filled without an outline.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QBrush(trail), width, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(path);
            p.setPen(Qt::NoPen);
            p.setBrush(colour.lighter(140));
            p.drawEllipse(tip, width * 0.9, width * 0.9);
        }
    };
    glow(p, centre, radius * 0.4, QColor(inner.red(), inner.green(), inner.blue(), 110));
    burst(radius, outer, rays, 1.4);
    // The inner ring uses 45% of the radius and half the rays by integer division, so 30 rays give
    // 15 and an odd count rounds down.
    burst(radius * 0.45, inner, rays / 2, 1.1);
    p.restore();
}

}  // namespace

QImage paintLevel4()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    fillVertical(p, image.rect(),
                 {{0.0, QColor(74, 66, 128)}, {0.3, QColor(150, 96, 150)}, {0.55, QColor(238, 136, 110)},
                  {0.7, QColor(252, 190, 120)}, {1.0, QColor(252, 190, 120)}});
    // The glow is centred two pixels below the sun disc's centre.
    glow(p, {330, 160}, 170, QColor(255, 200, 130, 170));
    p.setBrush(QColor(255, 214, 150));
    p.drawEllipse(QPointF(330, 158), 28, 28);

    // Thin evening clouds.
    p.setBrush(QColor(255, 170, 150, 120));
    p.drawRoundedRect(QRectF(80, 70, 160, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(130, 80, 120, 4), 2, 2);
    p.drawRoundedRect(QRectF(420, 60, 150, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(470, 71, 110, 4), 2, 2);

    // Both skylines draw from one generator in turn, so the front row's buildings depend on how
    // many draws the back row used.
    Rng rng(44);
    // The back row is taller and lighter, with 15% lit windows and ground at 200. The front row is
    // lower and darker, with 35% lit and ground at 206. Both start left of 0, so the first
    // building runs off the edge.
    skyline(p, rng, -10, 650, 200, 40, 95, QColor(118, 84, 120), QColor(250, 200, 150), 0.15);
    skyline(p, rng, -20, 650, 206, 30, 70, QColor(62, 48, 82), QColor(255, 214, 130), 0.35);

    // A tower with a blinking light on the right.
    p.setBrush(QColor(44, 36, 62));
    QPolygonF tower;
    // The tower tapers from 28 wide at the ground to 8 at y 70. A 2-pixel mast runs from 44 to 70,
    // with a red light glowing at its tip.
    tower << QPointF(520, 206) << QPointF(530, 70) << QPointF(538, 70) << QPointF(548, 206);
    p.drawPolygon(tower);
    p.drawRect(QRectF(533, 44, 2, 26));
    glow(p, {534, 44}, 8, QColor(255, 120, 110, 230));

    // Street and pavement.
    p.setBrush(QColor(84, 72, 90));
    // The pavement from 204 to 210 covers the front row's foot at 206.
    p.drawRect(QRectF(0, 204, kWidth, 6));
    QLinearGradient road(0, 210, 0, 240);
    road.setColorAt(0.0, QColor(62, 58, 72));
    road.setColorAt(1.0, QColor(34, 32, 42));
    p.setBrush(road);
    p.drawRect(QRectF(0, 210, kWidth, 30));
    p.setBrush(QColor(210, 200, 170, 160));
    // Dashes fall every 46 pixels from x 8: 8, 54, 100 and so on, 14 in all up to 606.
    for (double x = 8; x < kWidth; x += 46) {
        p.drawRect(QRectF(x, 222, 22, 2));
    }

    // Street lamps with their light pools.
    for (double x : {14.0, 452.0, 600.0}) {
        glow(p, {x + 8, 140}, 34, QColor(255, 226, 150, 170));
        p.setBrush(QColor(40, 34, 52));
        p.drawRect(QRectF(x, 138, 3, 70));
        p.drawRect(QRectF(x, 138, 10, 2));
        p.setBrush(QColor(255, 240, 190));
        p.drawEllipse(QPointF(x + 9, 142), 4, 3);
    }

    barPlates(p);
    return image;
}

QImage paintLevel5()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    fillVertical(p, image.rect(),
                 {{0.0, QColor(10, 14, 44)}, {0.55, QColor(28, 40, 96)}, {0.72, QColor(52, 66, 122)},
                  {1.0, QColor(52, 66, 122)}});

    // The Milky Way, a soft diagonal haze.
    p.save();
    // The glows go into a frame moved to (300, 100) and turned 18 degrees counter-clockwise on
    // screen. The 14 centres run from x -300 to 285 in steps of 45, waving by up to 8, and form a
    // tilted band. restore drops the transform.
    p.translate(300, 100);
    p.rotate(-18);
    for (int i = 0; i < 14; ++i) {
        glow(p, QPointF(-300 + i * 45, std::sin(i * 0.9) * 8), 38, QColor(150, 150, 210, 34));
    }
    p.restore();

    Rng rng(55);
    // stars shares rng with the moon road below, so the road's jitter depends on what stars drew.
    stars(p, rng, QRectF(0, 2, kWidth, 150), 260, QRectF(38, 4, 426, 34));

    // Shooting star.
    QLinearGradient trail(150, 48, 250, 82);
    trail.setColorAt(0.0, QColor(255, 255, 255, 0));
    trail.setColorAt(1.0, QColor(255, 255, 240, 230));
    p.setPen(QPen(QBrush(trail), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 48), QPointF(250, 82));
    p.setPen(Qt::NoPen);
    glow(p, {250, 82}, 6, QColor(255, 255, 240, 255));

    // Moon with craters.
    glow(p, {508, 76}, 90, QColor(210, 220, 255, 110));
    // The gradient's centre is 10 pixels left of and 8 above the disc's centre, so the moon is
    // brightest toward its upper left.
    QRadialGradient moon(QPointF(498, 68), 40);
    moon.setColorAt(0.0, QColor(255, 252, 230));
    moon.setColorAt(1.0, QColor(232, 226, 196));
    p.setBrush(moon);
    p.drawEllipse(QPointF(508, 76), 30, 30);
    // Translucent crater patches in a darker tone.
    p.setBrush(QColor(210, 204, 178, 170));
    p.drawEllipse(QPointF(496, 66), 7, 6);
    p.drawEllipse(QPointF(518, 88), 9, 7);
    p.drawEllipse(QPointF(520, 64), 4, 4);
    p.drawEllipse(QPointF(494, 88), 3, 3);

    // Hills, a lake with the moon's road, and a cottage with a lit window.
    p.setBrush(QColor(32, 40, 76));
    p.drawPath(ridge(kWidth, 150, kHeight, {{10, 300}, {4, 80}}, 0.8));
    QLinearGradient lake(0, 170, 0, 216);
    lake.setColorAt(0.0, QColor(44, 56, 108));
    lake.setColorAt(1.0, QColor(22, 28, 62));
    p.setBrush(lake);
    p.drawRect(QRectF(0, 170, kWidth, 48));
    // The moon road is 22 one-pixel streaks every 2 rows from y 172, centred under the moon at x
    // 508 with ±5 jitter. Width is 10 plus up to 22, scaled down by i / 30. Alpha falls by 7 per
    // row, from 200 to 53.
    for (int i = 0; i < 22; ++i) {
        const double y = 172 + i * 2;
        const double w = 10 + rng.uniform(0, 22) * (1 - i / 30.0);
        p.setBrush(QColor(250, 240, 200, 200 - i * 7));
        p.drawRect(QRectF(508 - w / 2 + rng.uniform(-5, 5), y, w, 1));
    }
    p.setBrush(QColor(16, 20, 40));
    p.drawPath(ridge(kWidth, 222, kHeight, {{3, 160}, {2, 60}}, 2.1));
    // The left bank reuses the brush still set for the near ridge: a mass from the left edge at y
    // 150 bulging out to x 80.
    QPainterPath bank;
    bank.moveTo(0, 240);
    bank.lineTo(0, 150);
    bank.cubicTo(30, 148, 60, 160, 80, 172);
    bank.cubicTo(90, 190, 70, 210, 60, 240);
    bank.closeSubpath();
    p.drawPath(bank);
    pineTree(p, {14, 160}, 52, QColor(18, 26, 44));
    pineTree(p, {44, 170}, 38, QColor(18, 26, 44));
    pineTree(p, {620, 226}, 70, QColor(14, 20, 36));

    // Body and roof share one dark colour; a glow under a small lit square makes the window.
    p.setBrush(QColor(22, 26, 46));
    p.drawRect(QRectF(396, 144, 30, 20));
    QPolygonF roof;
    roof << QPointF(390, 146) << QPointF(411, 130) << QPointF(432, 146);
    p.drawPolygon(roof);
    glow(p, {404, 154}, 12, QColor(255, 210, 120, 150));
    p.setBrush(QColor(255, 214, 130));
    p.drawRect(QRectF(401, 151, 6, 6));

    barPlates(p);
    return image;
}

namespace {

// A Japanese castle keep centred on cx, standing on its stone base at `ground`.
void castle(QPainter& p, double cx, double ground)
{
    // The stone base is a trapezoid 140 wide at the ground, narrowing to 108 at 38 pixels up.
    const QColor roofColour(44, 48, 70), wall(250, 226, 202), window(64, 48, 62);
    QPolygonF base;
    base << QPointF(cx - 70, ground) << QPointF(cx + 70, ground) << QPointF(cx + 54, ground - 38)
         << QPointF(cx - 54, ground - 38);
    QLinearGradient stone(cx - 70, 0, cx + 70, 0);
    stone.setColorAt(0.0, QColor(120, 92, 96));
    stone.setColorAt(1.0, QColor(72, 54, 66));
    p.setBrush(stone);
    p.drawPolygon(base);
    p.setPen(QPen(QColor(60, 42, 54, 160), 1));
    // Stone courses fall every 7 pixels, each line's half-width interpolated along the sloping
    // sides. At ground - 31 it is 54 + 7 * 16 / 38, about 56.9.
    for (double y = ground - 31; y < ground; y += 7) {
        const double half = 54 + (y - (ground - 38)) * 16 / 38;
        p.drawLine(QPointF(cx - half, y), QPointF(cx + half, y));
    }
    p.setPen(Qt::NoPen);

    struct Tier {
        double bottom, half, height;
    };
    // Each tier's bottom is the previous tier's top: ground - 38 minus 26 gives ground - 64, minus
    // 22 gives ground - 86, and the top tier ends at ground - 106.
    const Tier tiers[] = {{ground - 38, 50, 26}, {ground - 64, 38, 22}, {ground - 86, 27, 20}};
    for (const Tier& tier : tiers) {
        const double top = tier.bottom - tier.height;
        QLinearGradient lit(cx - tier.half, 0, cx + tier.half, 0);
        lit.setColorAt(0.0, wall);
        lit.setColorAt(1.0, wall.darker(118));
        p.setBrush(lit);
        // The wall is inset 6 pixels per side and starts 4 below the tier top, so the eaves
        // overlap it.
        p.drawRect(QRectF(cx - tier.half + 6, top + 4, 2 * tier.half - 12, tier.height - 4));
        p.setBrush(window);
        // Windows go every 11 pixels from 13 inside the left edge up to 14 short of the right;
        // half-widths 50, 38 and 27 give 7, 5 and 3 windows.
        for (double wx = cx - tier.half + 13; wx < cx + tier.half - 14; wx += 11) {
            p.drawRect(QRectF(wx, top + tier.height * 0.45, 5, 5));
        }
        // Sweeping eaves, turned up at both ends.
        QPainterPath roof;
        // The eaves' upper edge rises from a tip 12 beyond the wall to 6 above the tier top, runs
        // across and falls to the other tip. The last curve, through (cx, top + 1), sags the
        // underside back to the start.
        roof.moveTo(cx - tier.half - 12, top + 4);
        roof.quadTo(cx - tier.half, top + 2, cx - tier.half + 8, top - 6);
        roof.lineTo(cx + tier.half - 8, top - 6);
        roof.quadTo(cx + tier.half, top + 2, cx + tier.half + 12, top + 4);
        roof.quadTo(cx, top + 1, cx - tier.half - 12, top + 4);
        p.setBrush(roofColour);
        p.drawPath(roof);
        // A small gable on the front.
        QPolygonF gable;
        // A gable triangle in the roof colour, with a smaller wall-coloured triangle inside,
        // leaving a dark frame.
        gable << QPointF(cx - 10, top - 2) << QPointF(cx, top - 12) << QPointF(cx + 10, top - 2);
        p.drawPolygon(gable);
        p.setBrush(wall);
        QPolygonF inside;
        inside << QPointF(cx - 6, top - 3) << QPointF(cx, top - 8) << QPointF(cx + 6, top - 3);
        p.drawPolygon(inside);
    }
    // The crown roof sits on the top tier's top, ground - 106. With ground 190 that is y 84, so
    // the ornaments are at y 64.
    const double top = tiers[2].bottom - tiers[2].height;
    QPainterPath crown;
    crown.moveTo(cx - 24, top - 4);
    crown.quadTo(cx - 12, top - 8, cx - 8, top - 18);
    crown.lineTo(cx + 8, top - 18);
    crown.quadTo(cx + 12, top - 8, cx + 24, top - 4);
    crown.closeSubpath();
    p.setBrush(roofColour);
    p.drawPath(crown);
    // Golden shachihoko on the ridge.
    p.setBrush(QColor(255, 206, 90));
    p.drawEllipse(QPointF(cx - 9, top - 20), 2.5, 3.5);
    p.drawEllipse(QPointF(cx + 9, top - 20), 2.5, 3.5);
}

// Cherry tree standing on foot: the trunk rises 0.6 * size and the blossom cloud scales with size.
void sakura(QPainter& p, QPointF foot, double size)
{
    p.setBrush(QColor(60, 30, 40));
    QPolygonF trunk;
    trunk << foot + QPointF(-4, 0) << foot + QPointF(4, 0) << foot + QPointF(2, -size * 0.6)
          << foot + QPointF(-2, -size * 0.6);
    p.drawPolygon(trunk);
    p.setPen(QPen(QColor(60, 30, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot + QPointF(0, -size * 0.45), foot + QPointF(-size * 0.3, -size * 0.75));
    p.drawLine(foot + QPointF(0, -size * 0.5), foot + QPointF(size * 0.28, -size * 0.8));
    p.setPen(Qt::NoPen);
    // Seeded from the foot's x and the size, so each tree has its own fixed scatter; foot x 22 and
    // size 78 give seed 232.
    Rng blossom(static_cast<std::uint64_t>(foot.x() * 7 + size));
    for (int i = 0; i < 90; ++i) {
        const double a = blossom.uniform(0, 2 * std::numbers::pi);
        // Taking the square root of the radius draw spreads blossoms evenly over the ellipse's
        // area instead of crowding its centre.
        const double r = std::sqrt(blossom.uniform(0, 1));
        // The blossom ellipse is centred 0.78 * size above the foot, with radii of 0.55 * size
        // across and 0.3 * size up and down.
        const QPointF at = foot + QPointF(std::cos(a) * r * size * 0.55, -size * 0.78 + std::sin(a) * r * size * 0.3);
        const int tint = blossom.below(4);
        // Values 0, 1 and 2 pick the first three pinks; any other value gives the deep pink.
        p.setBrush(tint == 0   ? QColor(255, 190, 214)
                   : tint == 1 ? QColor(236, 140, 178)
                   : tint == 2 ? QColor(255, 222, 234)
                               : QColor(200, 110, 150));
        p.drawEllipse(at, size * 0.09, size * 0.075);
    }
}

}  // namespace

QImage paintLevel6()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    fillVertical(p, image.rect(),
                 {{0.0, QColor(58, 24, 62)}, {0.28, QColor(150, 40, 60)}, {0.5, QColor(232, 100, 52)},
                  {0.7, QColor(255, 196, 104)}, {1.0, QColor(255, 196, 104)}});

    // Rays of the setting sun.
    const QPointF sun(300, 168);
    for (int i = 0; i < 18; ++i) {
        // 18 wedges spread over angles from 1.04 pi to about 1.91 pi, which point upward from the
        // sun in screen coordinates. Each is 0.028 radians wide and 420 long, reaching past the
        // canvas edges.
        const double a = std::numbers::pi * (1.04 + i * 0.92 / 18);
        QPolygonF ray;
        ray << sun << sun + QPointF(std::cos(a), std::sin(a)) * 420
            << sun + QPointF(std::cos(a + 0.028), std::sin(a + 0.028)) * 420;
        p.setBrush(QColor(255, 220, 150, 36));
        p.drawPolygon(ray);
    }
    glow(p, sun, 140, QColor(255, 226, 150, 210));
    p.setBrush(QColor(255, 236, 180));
    p.drawEllipse(sun, 22, 22);

    // Dark clouds with burning rims, clear of the keep.
    auto darkCloud = [&](QPointF at, double scale) {
        // The rim copy is drawn 3 pixels lower, with one orange for both colours, and the dark
        // cloud over it, so only a burning lower edge shows.
        cloud(p, at + QPointF(0, 3), scale, QColor(255, 150, 90), QColor(255, 150, 90));
        cloud(p, at, scale, QColor(70, 30, 56), QColor(112, 40, 60));
    };
    darkCloud({110, 82}, 1.0);
    darkCloud({370, 70}, 0.75);
    darkCloud({640, 96}, 0.8);
    darkCloud({240, 116}, 0.45);

    // Far hills, the keep, and the moat that mirrors them.
    p.setBrush(QColor(126, 52, 70));
    p.drawPath(ridge(kWidth, 176, kHeight, {{6, 240}, {3, 70}}, 0.4));
    // The keep stands on y 190, exactly where the moat begins.
    castle(p, 520, 190);

    QLinearGradient moat(0, 190, 0, 226);
    moat.setColorAt(0.0, QColor(236, 140, 80));
    moat.setColorAt(1.0, QColor(110, 40, 60));
    p.setBrush(moat);
    p.drawRect(QRectF(0, 190, kWidth, 36));
    p.save();
    // Translating by 380 and flipping y maps y to 380 - y, so the ground line at 190 stays put and
    // the keep falls downward into the water. The clip keeps it inside the moat band, and restore
    // removes clip, flip and opacity.
    p.setClipRect(QRectF(0, 190, kWidth, 36));
    p.translate(0, 380);
    p.scale(1, -1);
    p.setOpacity(0.35);
    castle(p, 520, 190);
    p.restore();
    // This generator feeds both the ripples and the falling petals below.
    Rng rng(66);
    for (int i = 0; i < 50; ++i) {
        p.setBrush(QColor(255, 220, 170, 110));
        p.drawRect(QRectF(rng.uniform(0, 640), rng.uniform(192, 224), rng.uniform(6, 20), 1));
    }
    // The bank line from 189 to 191 is drawn over the reflection, covering the seam at the
    // waterline.
    p.setBrush(QColor(150, 80, 80));
    p.drawRect(QRectF(0, 189, kWidth, 2));

    // The near bank.
    QLinearGradient bank(0, 222, 0, 240);
    bank.setColorAt(0.0, QColor(70, 30, 46));
    bank.setColorAt(1.0, QColor(40, 18, 32));
    p.setBrush(bank);
    p.drawPath(ridge(kWidth, 226, kHeight, {{2, 140}, {1, 45}}, 0.9));

    sakura(p, {22, 226}, 78);
    sakura(p, {622, 228}, 70);
    sakura(p, {408, 192}, 40);

    // Petal draws that land in either excluded rectangle are skipped, so fewer than 70 petals
    // appear. Each remaining one is turned 0 to 180 degrees about its own centre.
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng.uniform(0, 640), rng.uniform(40, 236));
        if (QRectF(30, 160, 410, 64).contains(at) || QRectF(40, 222, 384, 18).contains(at)) {
            continue;
        }
        p.setBrush(QColor(255, 200, 220, 210));
        p.save();
        p.translate(at);
        p.rotate(rng.uniform(0, 180));
        p.drawEllipse(QPointF(0, 0), 2.0, 1.1);
        p.restore();
    }

    barPlates(p);
    return image;
}

QImage paintGameClear()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    fillVertical(p, image.rect(),
                 {{0.0, QColor(14, 10, 42)}, {0.6, QColor(40, 30, 86)}, {0.75, QColor(70, 44, 100)},
                  {1.0, QColor(70, 44, 100)}});
    Rng rng(77);
    // stars comes first on this generator, so the fireworks' twists and ray lengths depend on its
    // draws.
    stars(p, rng, QRectF(0, 0, kWidth, 120), 90, QRectF(38, 4, 426, 34));

    // Four large bursts and two smaller low ones, each taking further draws from the shared
    // generator.
    firework(p, rng, {140, 86}, 46, QColor(255, 206, 90), QColor(255, 246, 200), 30);
    firework(p, rng, {320, 74}, 38, QColor(255, 120, 180), QColor(255, 220, 140), 26);
    firework(p, rng, {500, 92}, 52, QColor(110, 220, 255), QColor(240, 250, 255), 34);
    firework(p, rng, {604, 54}, 26, QColor(180, 250, 120), QColor(255, 255, 210), 20);
    firework(p, rng, {236, 128}, 24, QColor(200, 150, 255), QColor(255, 200, 240), 20);
    firework(p, rng, {404, 136}, 22, QColor(255, 160, 80), QColor(255, 236, 170), 18);

    // Rising trails.
    p.setPen(QPen(QColor(255, 230, 180, 140), 1.2));
    p.drawLine(QPointF(560, 190), QPointF(562, 150));
    p.drawLine(QPointF(90, 190), QPointF(88, 160));
    p.setPen(Qt::NoPen);

    // Harbour skyline and its reflection.
    skyline(p, rng, -10, 650, 186, 14, 44, QColor(26, 20, 48), QColor(255, 210, 140), 0.3);
    QLinearGradient water(0, 186, 0, 240);
    water.setColorAt(0.0, QColor(40, 30, 80));
    water.setColorAt(1.0, QColor(14, 10, 34));
    p.setBrush(water);
    p.drawRect(QRectF(0, 186, kWidth, 54));
    // Reflection columns sit near the four large bursts' centres, in their outer colours; the two
    // small bursts get none.
    const QPointF bursts[] = {{140, 84}, {320, 70}, {500, 90}, {600, 52}};
    const QColor tints[] = {QColor(255, 206, 90), QColor(255, 120, 180), QColor(110, 220, 255),
                            QColor(180, 250, 120)};
    for (int b = 0; b < 4; ++b) {
        for (int i = 0; i < 12; ++i) {
            QColor c = tints[b];
            // Each burst gets 12 streaks, 3 rows apart from y 189. They fade by 12 alpha per row
            // from 160 to 28 and narrow by 2 per row from a width of 34, plus or minus 6.
            c.setAlpha(160 - i * 12);
            p.setBrush(c);
            const double w = 34 - i * 2 + rng.uniform(-6, 6);
            p.drawRect(QRectF(bursts[b].x() - w / 2 + rng.uniform(-4, 4), 189 + i * 3, w, 1.2));
        }
    }
    // Lit boats on the water.
    for (const double x : {454.0, 548.0, 624.0}) {
        p.setBrush(QColor(20, 16, 36));
        QPolygonF hull;
        hull << QPointF(x - 14, 200) << QPointF(x + 14, 200) << QPointF(x + 10, 205) << QPointF(x - 10, 205);
        p.drawPolygon(hull);
        glow(p, {x, 198}, 7, QColor(255, 214, 140, 220));
        p.setBrush(QColor(255, 236, 180));
        p.drawEllipse(QPointF(x, 198), 1.4, 1.4);
    }

    barPlates(p);
    return image;
}

QImage paintGameOver()
{
    // This canvas uses kGameOverHeight instead of the default size, and every coordinate below
    // stays within 225 rows.
    QImage image = canvas(kWidth, kGameOverHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    fillVertical(p, image.rect(),
                 {{0.0, QColor(30, 32, 44)}, {0.6, QColor(74, 76, 90)}, {0.78, QColor(98, 98, 108)},
                  {1.0, QColor(98, 98, 108)}});

    // A low, heavy overcast: soft dark masses over one another.
    Rng rng(88);
    // 70 large glows at random places stack into uneven overcast. Each is a dark grey with a
    // slight blue cast (green +2, blue +10) at alpha 70 to 130.
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng.uniform(-40, 680), rng.uniform(40, 130));
        const int shade = static_cast<int>(rng.uniform(26, 52));
        glow(p, at, rng.uniform(40, 90), QColor(shade, shade + 2, shade + 10, static_cast<int>(rng.uniform(70, 130))));
    }
    // Faint light streaks along the cloud base.
    for (int i = 0; i < 12; ++i) {
        const QPointF at(rng.uniform(0, 640), rng.uniform(90, 130));
        p.setBrush(QColor(110, 112, 124, 28));
        p.drawRoundedRect(QRectF(at.x(), at.y(), rng.uniform(60, 140), 3), 1.5, 1.5);
    }
    // A pale break far off, where the light has gone.
    glow(p, {180, 150}, 120, QColor(150, 150, 160, 70));

    // A bare hill with a dead tree.
    QLinearGradient hill(0, 140, 0, 225);
    hill.setColorAt(0.0, QColor(56, 56, 62));
    hill.setColorAt(1.0, QColor(26, 26, 32));
    p.setBrush(hill);
    QPainterPath slope;
    slope.moveTo(0, 225);
    slope.lineTo(0, 196);
    slope.cubicTo(200, 190, 380, 176, 470, 150);
    slope.cubicTo(540, 132, 600, 134, 640, 140);
    slope.lineTo(640, 225);
    slope.closeSubpath();
    p.drawPath(slope);

    const QColor bark(18, 18, 24);
    // Each branch sets its own pen width; the pen is cleared after the last one.
    auto branch = [&](QPointF from, QPointF to, double width) {
        p.setPen(QPen(bark, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    };
    QPolygonF trunk;
    trunk << QPointF(548, 142) << QPointF(566, 142) << QPointF(560, 110) << QPointF(558, 80) << QPointF(554, 80)
          << QPointF(554, 112);
    p.setBrush(bark);
    p.drawPolygon(trunk);
    // Branches chain from one end point to the next, so moving a joint means changing every line
    // that meets there.
    branch({556, 112}, {522, 84}, 4);
    branch({522, 84}, {506, 80}, 2);
    branch({522, 84}, {516, 62}, 2);
    branch({516, 62}, {508, 52}, 1.2);
    branch({556, 82}, {570, 52}, 3);
    branch({570, 52}, {562, 38}, 1.5);
    branch({570, 52}, {586, 44}, 1.5);
    branch({558, 100}, {596, 88}, 3);
    branch({596, 88}, {614, 90}, 1.6);
    branch({596, 88}, {606, 72}, 1.6);
    branch({606, 72}, {612, 60}, 1);
    branch({540, 98}, {530, 104}, 1.4);
    p.setPen(Qt::NoPen);

    // A crow on a branch.
    p.setBrush(QColor(10, 10, 14));
    p.drawEllipse(QPointF(604, 84), 5.5, 3.5);
    p.drawEllipse(QPointF(609, 80), 2.6, 2.6);
    QPolygonF beak;
    beak << QPointF(611, 79) << QPointF(616, 80.5) << QPointF(611, 81.5);
    p.drawPolygon(beak);
    QPolygonF tail;
    tail << QPointF(599, 84) << QPointF(592, 89) << QPointF(598, 86);
    p.drawPolygon(tail);

    // A fallen keycap in the mud.
    p.save();
    // The keycap is drawn in a frame moved to (488, 184) and turned 16 degrees counter-clockwise.
    // Its top face is a lighter rectangle over the base, with the label centred on it.
    p.translate(488, 184);
    p.rotate(-16);
    p.setBrush(QColor(62, 62, 72));
    p.drawRoundedRect(QRectF(-14, -9, 28, 21), 3, 3);
    p.setBrush(QColor(104, 104, 116));
    p.drawRoundedRect(QRectF(-11, -9, 22, 15), 2, 2);
    QFont font;
    // The families are tried in order, so the second is used where the first is not installed.
    font.setFamilies({"IPAGothic", "DejaVu Sans"});
    font.setPixelSize(7);
    p.setFont(font);
    p.setPen(QColor(40, 40, 48));
    p.drawText(QRectF(-11, -9, 22, 15), Qt::AlignCenter, QStringLiteral("Esc"));
    p.setPen(Qt::NoPen);
    p.restore();

    // Puddles, then rain over everything but the bars' track.
    p.setBrush(QColor(120, 124, 140, 110));
    p.drawEllipse(QPointF(470, 212), 40, 4);
    p.drawEllipse(QPointF(600, 206), 26, 3);
    p.setPen(QPen(QColor(190, 196, 210, 80), 1));
    // 380 streaks across the whole width, each slanting left by a quarter of its length.
    for (int i = 0; i < 380; ++i) {
        const QPointF at(rng.uniform(-20, 660), rng.uniform(36, 225));
        const double len = rng.uniform(8, 16);
        p.drawLine(at, at + QPointF(-len * 0.25, len));
    }
    p.setPen(QPen(QColor(200, 204, 220, 110), 1));
    // Small flat ellipse outlines act as splashes in the puddle area.
    for (int i = 0; i < 16; ++i) {
        const QPointF at(rng.uniform(440, 640), rng.uniform(202, 222));
        p.drawEllipse(at, 3, 0.8);
    }
    p.setPen(Qt::NoPen);

    barPlates(p, false);
    return image;
}

}  // namespace art
