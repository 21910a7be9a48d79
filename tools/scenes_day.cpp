// Levels 1 to 3: the daylight scenes.
#include "paint_util.h"
#include "scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {
namespace {

// A jagged peak lit from the left, its shaded right face and a snow cap.
void mountain(QPainter& p, Rng& rng, double x, double top, double half, double base)
{
    // Seven steps give six jittered points per flank, with t running from 6/7 (near the base) down
    // to 1/7 (near the peak), so the left flank is listed bottom-up and the polygon keeps going
    // round its outline in order.
    constexpr int steps = 7;
    QPolygonF outline;
    outline << QPointF(x - half, base);
    for (int i = steps - 1; i > 0; --i) {
        const double t = static_cast<double>(i) / steps;
        outline << QPointF(x - half * t + rng.uniform(-4, 4), top + (base - top) * t + rng.uniform(-4, 4));
    }
    outline << QPointF(x, top);
    // The shaded face reuses the right flank's exact points, so its outer edge matches the outline
    // and no lit sliver shows between them.
    QPolygonF shade;
    shade << QPointF(x, top);
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const QPointF at(x + half * t + rng.uniform(-4, 4), top + (base - top) * t + rng.uniform(-4, 4));
        outline << at;
        shade << at;
    }
    outline << QPointF(x + half, base);
    shade << QPointF(x + half, base);
    // The shaded face meets the lit one along a crooked ridge.
    for (int i = steps; i > 0; --i) {
        const double t = static_cast<double>(i) / steps;
        shade << QPointF(x + half * 0.12 * t + rng.uniform(-5, 5) * t, top + (base - top) * t);
    }

    QPainterPath body;
    body.addPolygon(outline);
    // The gradient runs vertically from this peak's top to its base, so each peak is lighter near
    // its own summit.
    QLinearGradient lit(0, top, 0, base);
    lit.setColorAt(0.0, QColor(150, 146, 168));
    lit.setColorAt(1.0, QColor(110, 112, 140));
    // The lit body goes down first and the flat shade is laid over it; swapping the two would hide
    // the shaded face.
    p.setBrush(lit);
    p.drawPath(body);
    p.setBrush(QColor(80, 82, 110));
    p.drawPolygon(shade);

    // Snow above a ragged line, a little deeper in the gullies.
    p.save();
    // Clipping to the whole body lets the snow polygon overshoot the flanks freely: it starts and
    // ends two pixels above the peak and spans the full base width.
    p.setClipPath(body);
    // Snow reaches 36% of the way down; for a peak with top 46 and base 160 that is 46 + 114 *
    // 0.36, about 87.
    const double snowLine = top + (base - top) * 0.36;
    QPolygonF snow;
    snow << QPointF(x - half, top - 2);
    for (double sx = x - half; sx <= x + half; sx += 8) {
        // Columns whose integer x divided by 8 is a multiple of 3 drop a further 8 pixels, giving
        // the deeper tongues in the gullies.
        snow << QPointF(sx, snowLine + rng.uniform(-8, 8) + ((static_cast<int>(sx) / 8) % 3 == 0 ? 8 : 0));
    }
    snow << QPointF(x + half, top - 2);
    p.setBrush(QColor(250, 250, 252));
    p.drawPolygon(snow);
    QPainterPath shaded;
    shaded.addPolygon(shade);
    // Intersecting with the shaded face repaints only the snow on that face in a bluish tone;
    // restore then drops both clips so later drawing is unaffected.
    p.setClipPath(shaded, Qt::IntersectClip);
    p.setBrush(QColor(190, 198, 224));
    p.drawPolygon(snow);
    p.restore();
}

// Rounded rock whose flat bottom lies 0.4 * h below `at` and whose top reaches h above it, with w
// as the half-width. For w 17 and h 9 at (470, 216) it spans x 453 to 487 and y 207 to about
// 219.6.
void boulder(QPainter& p, QPointF at, double w, double h)
{
    QPainterPath rock;
    rock.moveTo(at + QPointF(-w, h * 0.4));
    rock.cubicTo(at + QPointF(-w, -h * 0.6), at + QPointF(-w * 0.3, -h), at + QPointF(w * 0.2, -h));
    rock.cubicTo(at + QPointF(w * 0.8, -h * 0.9), at + QPointF(w, -h * 0.2), at + QPointF(w, h * 0.4));
    rock.closeSubpath();
    // The diagonal gradient runs from the bounding box's upper-left corner to its lower-right,
    // light to dark, so each rock looks lit from the top left.
    QLinearGradient g(at + QPointF(-w, -h), at + QPointF(w, h));
    g.setColorAt(0.0, QColor(150, 144, 132));
    g.setColorAt(1.0, QColor(84, 80, 74));
    p.setBrush(g);
    p.drawPath(rock);
}

}  // namespace

QImage paintLevel1()
{
    // Painting goes back to front: each later fill covers what came before, so moving a block
    // changes what hides what.
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    fillVertical(p, image.rect(),
                 {{0.0, QColor(122, 176, 230)}, {0.45, QColor(190, 218, 240)}, {0.62, QColor(252, 236, 204)},
                  {1.0, QColor(252, 236, 204)}});
    // The glow goes under the sun disc, which is drawn right after at the same centre.
    glow(p, {118, 96}, 110, QColor(255, 242, 200, 210));
    p.setBrush(QColor(255, 250, 228));
    p.drawEllipse(QPointF(118, 96), 17, 17);

    const QColor white(255, 255, 255), shade(214, 224, 240);
    cloud(p, {270, 68}, 0.75, white, shade);
    cloud(p, {455, 66}, 0.8, white, shade);
    cloud(p, {600, 88}, 0.55, white, shade);
    cloud(p, {30, 58}, 0.6, white, shade);

    p.setBrush(QColor(158, 196, 170));
    p.drawPath(ridge(kWidth, 140, kHeight, {{9, 260}, {5, 110}}, 1.0));
    // Nine small trees line the far ridge, at x 190 to 374 in steps of 23, with y wobbling by up
    // to 4 pixels and sizes cycling 16, 19, 22.
    for (int i = 0; i < 9; ++i) {
        roundTree(p, QPointF(190 + i * 23, 142 + 4 * std::sin(i * 1.7)), 16 + (i % 3) * 3,
                  QColor(104, 150, 110), QColor(96, 84, 70));
    }

    QLinearGradient meadow(0, 150, 0, 240);
    meadow.setColorAt(0.0, QColor(132, 190, 96));
    meadow.setColorAt(1.0, QColor(88, 150, 70));
    p.setBrush(meadow);
    p.drawPath(ridge(kWidth, 160, kHeight, {{8, 340}, {3, 95}}, 2.0));

    // A pond on the right, mirroring the sky.
    QLinearGradient water(0, 176, 0, 206);
    water.setColorAt(0.0, QColor(170, 208, 236));
    water.setColorAt(1.0, QColor(120, 170, 215));
    // A darker green ellipse goes down first, then the water with radii 6 and 4 smaller, shifted
    // up one pixel. The bank rim shows 3 pixels at the back and 5 at the front.
    p.setBrush(QColor(96, 140, 80));
    p.drawEllipse(QPointF(540, 192), 92, 20);
    p.setBrush(water);
    p.drawEllipse(QPointF(540, 191), 86, 16);
    // Two faint white streaks act as reflections on the water.
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(QRectF(500, 186, 36, 1.5));
    p.drawRect(QRectF(550, 193, 28, 1.5));

    // Path winding up to the hills.
    QPainterPath path;
    // One edge climbs from (300, 240) to the top at y 158, where the path is 8 pixels wide. The
    // other returns to (360, 240), 60 pixels from the first, so the path narrows with distance.
    path.moveTo(300, 240);
    path.cubicTo(330, 210, 420, 200, 400, 175);
    path.cubicTo(390, 165, 350, 162, 340, 158);
    path.lineTo(348, 158);
    path.cubicTo(370, 162, 420, 168, 420, 178);
    path.cubicTo(430, 205, 380, 220, 360, 240);
    path.closeSubpath();
    p.setBrush(QColor(226, 206, 160));
    p.drawPath(path);

    // Shaded lawn at the front.
    QLinearGradient front(0, 212, 0, 240);
    front.setColorAt(0.0, QColor(70, 128, 60));
    front.setColorAt(1.0, QColor(46, 92, 44));
    p.setBrush(front);
    p.drawPath(ridge(kWidth, 220, kHeight, {{2, 210}}, 0.5));

    // Large trees at both edges frame the picture; the smaller one at (456, 172) stands by the
    // pond.
    roundTree(p, {26, 222}, 96, QColor(84, 150, 70), QColor(110, 80, 56));
    roundTree(p, {612, 214}, 104, QColor(78, 142, 66), QColor(104, 76, 52));
    roundTree(p, {456, 172}, 44, QColor(96, 160, 76), QColor(110, 82, 60));

    // A bench by the pond.
    p.setBrush(QColor(140, 92, 58));
    p.drawRect(QRectF(468, 196, 40, 4));
    p.drawRect(QRectF(468, 188, 40, 3));
    p.setBrush(QColor(70, 60, 56));
    p.drawRect(QRectF(471, 200, 3, 9));
    p.drawRect(QRectF(502, 200, 3, 9));

    // Flowers in the grass on the right.
    Rng rng(11);
    const QColor petals[] = {QColor(255, 236, 120), QColor(255, 170, 196), QColor(250, 250, 250),
                             QColor(214, 170, 250)};
    // Seventy dots scattered over x 440 to 640 and y 206 to 224, taking the petal colours in turn
    // by i % 4.
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng.uniform(440, 640), rng.uniform(206, 224));
        p.setBrush(petals[i % 4]);
        p.drawEllipse(at, 1.6, 1.6);
    }

    // The plates are drawn last so that they sit over the whole scene.
    barPlates(p);
    return image;
}

QImage paintLevel2()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // The sky gradient covers only the top 130 rows; the sea rectangle from y 124 down hides the
    // rest.
    fillVertical(p, QRectF(0, 0, kWidth, 130),
                 {{0.0, QColor(66, 140, 218)}, {0.7, QColor(150, 200, 240)}, {1.0, QColor(206, 232, 246)}});
    glow(p, {548, 58}, 80, QColor(255, 252, 225, 220));
    p.setBrush(QColor(255, 254, 240));
    p.drawEllipse(QPointF(548, 58), 14, 14);

    const QColor white(255, 255, 255), shade(208, 222, 240);
    cloud(p, {150, 70}, 0.9, white, shade);
    cloud(p, {330, 92}, 0.5, white, shade);
    cloud(p, {420, 60}, 0.65, white, shade);

    // Sea, deep at the horizon, turquoise at the shore.
    QLinearGradient sea(0, 124, 0, 200);
    sea.setColorAt(0.0, QColor(36, 104, 168));
    sea.setColorAt(0.5, QColor(52, 146, 190));
    sea.setColorAt(1.0, QColor(96, 206, 204));
    p.setBrush(sea);
    // The sea runs down to y 214, under the beach ridge drawn later.
    p.drawRect(QRectF(0, 124, kWidth, 90));

    // Island far away.
    QPainterPath island;
    // The island's base lies on y 125, just below the horizon at 124, so no sky shows beneath it.
    island.moveTo(40, 125);
    island.cubicTo(70, 104, 110, 100, 140, 112);
    island.cubicTo(160, 106, 190, 112, 210, 125);
    island.closeSubpath();
    p.setBrush(QColor(110, 150, 170));
    p.drawPath(island);

    // Glitter under the sun.
    Rng rng(22);
    for (int i = 0; i < 120; ++i) {
        const double y = rng.uniform(128, 196);
        // The glitter's spread widens with depth into a cone under the sun at x 548. At y 128 it
        // is 12 + 4 * 1.3 = 17.2, so x stays within 548 ± 13.8; at y 196 it is 105.6, about ±
        // 84.5.
        const double spread = 12 + (y - 124) * 1.3;
        const double x = 548 + rng.uniform(-spread, spread) * 0.8;
        // Each glint gets its own alpha in 90 to 210 and a width of 3 to 9 pixels.
        p.setBrush(QColor(255, 255, 240, static_cast<int>(rng.uniform(90, 210))));
        p.drawRect(QRectF(x, y, rng.uniform(3, 9), 1));
    }

    // A sailing boat.
    p.setBrush(QColor(250, 250, 248));
    QPolygonF sail;
    sail << QPointF(372, 84) << QPointF(372, 120) << QPointF(350, 120);
    p.drawPolygon(sail);
    QPolygonF jib;
    jib << QPointF(375, 90) << QPointF(375, 120) << QPointF(394, 120);
    p.setBrush(QColor(240, 226, 200));
    p.drawPolygon(jib);
    p.setBrush(QColor(150, 60, 50));
    QPolygonF hull;
    hull << QPointF(346, 122) << QPointF(400, 122) << QPointF(392, 130) << QPointF(354, 130);
    p.drawPolygon(hull);

    // Cliff with a lighthouse.
    QPainterPath cliff;
    cliff.moveTo(520, 214);
    cliff.cubicTo(540, 170, 560, 130, 590, 118);
    cliff.lineTo(640, 112);
    cliff.lineTo(640, 214);
    cliff.closeSubpath();
    QLinearGradient rock(560, 110, 640, 214);
    rock.setColorAt(0.0, QColor(150, 128, 108));
    rock.setColorAt(1.0, QColor(96, 80, 72));
    p.setBrush(rock);
    p.drawPath(cliff);
    p.setBrush(QColor(108, 160, 84));
    QPainterPath grass;
    grass.moveTo(586, 121);
    grass.cubicTo(600, 114, 620, 112, 640, 111);
    grass.lineTo(640, 118);
    grass.cubicTo(620, 118, 600, 120, 586, 124);
    grass.closeSubpath();
    p.drawPath(grass);
    p.setBrush(QColor(246, 246, 240));
    QPolygonF tower;
    // The tower tapers from 20 pixels wide at y 116 to 12 at y 62, that is 4 pixels per side over
    // 54 rows.
    tower << QPointF(604, 116) << QPointF(624, 116) << QPointF(620, 62) << QPointF(608, 62);
    p.drawPolygon(tower);
    p.setBrush(QColor(200, 62, 56));
    for (double y : {72.0, 92.0}) {
        // Each red band is inset by the taper at its top edge so it follows the tower's sides. At
        // y 72 the inset is 44 / 54 * 4, about 3.3, giving a band about 13.5 wide.
        const double inset = (116 - y) / 54 * 4;
        p.drawRect(QRectF(604 + inset, y, 20 - 2 * inset, 9));
    }
    p.setBrush(QColor(60, 64, 76));
    p.drawRect(QRectF(606, 50, 16, 12));
    p.setBrush(QColor(255, 240, 170));
    p.drawRect(QRectF(609, 52, 10, 8));
    p.setBrush(QColor(200, 62, 56));
    QPolygonF cap;
    cap << QPointF(604, 50) << QPointF(624, 50) << QPointF(614, 41);
    p.drawPolygon(cap);

    // Gulls.
    p.setBrush(Qt::NoBrush);
    // Gulls are stroked, not filled, so the brush is cleared and a round-capped pen set. The pen
    // goes back to NoPen afterwards because the rest of the scene is drawn as fills only.
    p.setPen(QPen(QColor(70, 76, 90), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF at : {QPointF(240, 86), QPointF(262, 74), QPointF(284, 92), QPointF(470, 100)}) {
        QPainterPath gull;
        gull.moveTo(at + QPointF(-6, -2));
        gull.quadTo(at + QPointF(-3, -4), at);
        gull.quadTo(at + QPointF(3, -4), at + QPointF(6, -2));
        p.drawPath(gull);
    }
    p.setPen(Qt::NoPen);

    // Beach with a line of surf.
    QLinearGradient sand(0, 190, 0, 240);
    sand.setColorAt(0.0, QColor(240, 222, 178));
    sand.setColorAt(0.6, QColor(220, 196, 150));
    sand.setColorAt(1.0, QColor(150, 122, 92));
    p.setBrush(sand);
    p.drawPath(ridge(kWidth, 200, kHeight, {{4, 180}, {2, 70}}, 0.3));
    p.setBrush(QColor(255, 255, 255, 200));
    // Two copies of the beach ridge 3 pixels apart: subtracting the lower from the upper leaves
    // the strip along the waterline, painted translucent white as surf.
    QPainterPath foam = ridge(kWidth, 199, kHeight, {{4, 180}, {2, 70}}, 0.3);
    QPainterPath below = ridge(kWidth, 202, kHeight, {{4, 180}, {2, 70}}, 0.3);
    p.drawPath(foam.subtracted(below));

    // A parasol and a towel.
    p.setBrush(QColor(90, 80, 76));
    p.drawRect(QRectF(487, 190, 2, 30));
    p.setBrush(QColor(250, 246, 236));
    QPainterPath umbrella;
    // The canopy is a quadratic arch from x 464 to 512 with its control point at y 168, so its
    // highest point is 0.25 * 194 + 0.5 * 168 + 0.25 * 194 = 181.
    umbrella.moveTo(464, 194);
    umbrella.quadTo(488, 168, 512, 194);
    umbrella.closeSubpath();
    p.drawPath(umbrella);
    p.setBrush(QColor(232, 92, 84));
    // Three red wedges fan out from (488, 178), above the canopy top, to 8-pixel slices of the rim
    // at x 464, 480 and 496. Intersecting each wedge with the canopy trims the overshoot.
    for (int i = 0; i < 3; ++i) {
        QPainterPath stripe;
        const double x0 = 464 + i * 16;
        stripe.moveTo(488, 178);
        stripe.lineTo(x0, 194);
        stripe.lineTo(x0 + 8, 194);
        stripe.closeSubpath();
        p.drawPath(stripe.intersected(umbrella));
    }
    // A towel with a yellow stripe across it.
    p.setBrush(QColor(80, 170, 200));
    p.drawRect(QRectF(500, 212, 34, 8));
    p.setBrush(QColor(250, 240, 160));
    p.drawRect(QRectF(500, 214, 34, 2));

    barPlates(p);
    return image;
}

QImage paintLevel3()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    fillVertical(p, image.rect(),
                 {{0.0, QColor(64, 112, 184)}, {0.5, QColor(170, 200, 232)}, {0.7, QColor(222, 230, 236)},
                  {1.0, QColor(222, 230, 236)}});
    cloud(p, {110, 60}, 0.6, QColor(250, 250, 252), QColor(210, 216, 230));
    cloud(p, {560, 48}, 0.7, QColor(250, 250, 252), QColor(210, 216, 230));

    // Far range.
    p.setBrush(QColor(150, 166, 200));
    QPolygonF far;
    // The distant range is one fixed polygon closed at y 150, so the main peaks' bases at 160
    // overlap it.
    far << QPointF(0, 150) << QPointF(0, 104) << QPointF(60, 80) << QPointF(120, 100) << QPointF(180, 70)
        << QPointF(240, 96) << QPointF(420, 92) << QPointF(480, 64) << QPointF(540, 92) << QPointF(600, 78)
        << QPointF(640, 96) << QPointF(640, 150);
    p.drawPolygon(far);

    // Main peaks, lit from the left, with snow.
    struct Peak {
        double x, top, half;
    };
    // Peaks are drawn in array order, so the smaller ones at x 90 and 560 come last and stand in
    // front of the two big ones.
    const Peak peaks[] = {{250, 46, 150}, {410, 40, 170}, {90, 74, 120}, {560, 70, 130}};
    // One generator serves the peaks and later the lake streaks, so changing a peak's draws also
    // moves the streaks.
    Rng rng(33);
    for (const Peak& peak : peaks) {
        mountain(p, rng, peak.x, peak.top, peak.half, 160);
    }
    // Mist at the mountains' feet.
    QLinearGradient mist(0, 132, 0, 160);
    // The mist fades from clear at y 132 to alpha 150 at the peaks' base, y 160, softening their
    // straight bottom edges.
    mist.setColorAt(0.0, QColor(230, 236, 244, 0));
    mist.setColorAt(1.0, QColor(230, 236, 244, 150));
    p.setBrush(mist);
    p.drawRect(QRectF(0, 132, kWidth, 28));

    // Forest along the shore.
    p.setBrush(QColor(44, 84, 64));
    p.drawPath(ridge(kWidth, 156, 170, {{3, 40}, {2, 17}}, 0.7));
    // 48 pines stand every 13.7 pixels from x 4, the last at about 648, just past the edge. i * 7
    // % 5 cycles 0, 2, 4, 1, 3, giving sizes 18, 24, 30, 21, 27.
    for (int i = 0; i < 48; ++i) {
        const double x = i * 13.7 + 4;
        pineTree(p, QPointF(x, 166), 18 + (i * 7 % 5) * 3, QColor(40, 92, 62));
    }

    // Lake mirroring the range.
    QLinearGradient lake(0, 166, 0, 214);
    lake.setColorAt(0.0, QColor(128, 160, 200));
    lake.setColorAt(1.0, QColor(58, 98, 150));
    p.setBrush(lake);
    // The lake rectangle spans y 166 to 230 and starts at the pines' foot line.
    p.drawRect(QRectF(0, 166, kWidth, 64));
    p.save();
    // Reflections are pale triangles at 22% opacity; save and restore keep that opacity from
    // leaking into later drawing.
    p.setOpacity(0.22);
    for (const Peak& peak : peaks) {
        QPolygonF mirror;
        // A reflection's length is 45% of the peak's height above 158, capped at 44. The peak with
        // top 74 gets 37.8; the ones with tops 40 and 46 hit the cap.
        const double depth = std::min(44.0, (158 - peak.top) * 0.45);
        mirror << QPointF(peak.x - peak.half * 0.5, 167) << QPointF(peak.x + peak.half * 0.5, 167)
               << QPointF(peak.x, 167 + depth);
        p.setBrush(QColor(240, 244, 250));
        p.drawPolygon(mirror);
    }
    p.restore();
    // Forty faint ripple streaks scattered over y 170 to 212.
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(230, 240, 250, 90));
        p.drawRect(QRectF(rng.uniform(0, 640), rng.uniform(170, 212), rng.uniform(8, 26), 1));
    }

    // Rocky shore at the front.
    QLinearGradient shore(0, 206, 0, 240);
    shore.setColorAt(0.0, QColor(110, 104, 92));
    shore.setColorAt(1.0, QColor(66, 62, 56));
    p.setBrush(shore);
    p.drawPath(ridge(kWidth, 216, kHeight, {{4, 150}, {2, 45}}, 1.4));
    boulder(p, {470, 216}, 17, 9);
    boulder(p, {590, 220}, 24, 11);
    boulder(p, {16, 216}, 14, 8);
    boulder(p, {520, 222}, 10, 5);

    // The tall edge pines come after the shore and boulders, so they overlap both.
    pineTree(p, {612, 224}, 96, QColor(34, 80, 52));
    pineTree(p, {580, 226}, 70, QColor(38, 86, 56));
    pineTree(p, {18, 222}, 84, QColor(34, 80, 52));

    barPlates(p);
    return image;
}

}  // namespace art
