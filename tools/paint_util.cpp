/*
 * Painting primitives for the scene pictures: a repeatable random generator plus helpers that each
 * draw one kind of shape onto a caller's QPainter. Rng advances a 64-bit state by a fixed step and
 * scrambles it, so a given seed always yields the same sequence; uniform and below both draw on
 * next. Most helpers set the painter's pen and brush and leave them set, and only barPlates saves
 * and restores the painter. ridge paints nothing itself and returns a closed path for the caller
 * to fill.
 */
#include "paint_util.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace art {

std::uint64_t Rng::next()
{
    // Each call steps the state by a fixed amount, then mixes it through two xor-shift-multiply
    // rounds, so neighbouring states give unrelated-looking outputs.
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi)
{
    // The top 53 bits fill a double's mantissa exactly; times 2^-53 they give a value in [0, 1),
    // never 1 itself.
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
    return lo + (hi - lo) * unit;
}

int Rng::below(int n)
{
    // n must be positive; the result lies in [0, n).
    return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The black fill makes every pixel opaque before any painting.
    image.fill(QColor(0, 0, 0));
    return image;
}

void fillVertical(QPainter& p, const QRectF& rect, Stops stops)
{
    // The gradient runs from the rectangle's top to its bottom, so stop 0 is the top edge and stop
    // 1 the bottom edge.
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    for (const auto& [at, colour] : stops) {
        g.setColorAt(at, colour);
    }
    p.fillRect(rect, g);
}

void glow(QPainter& p, QPointF centre, double radius, QColor colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, colour);
    QColor mid = colour;
    // At 35 % of the radius the colour keeps 35 % of its own alpha, and it fades to fully
    // transparent at the rim.
    mid.setAlphaF(colour.alphaF() * 0.35);
    g.setColorAt(0.35, mid);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1.0, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void cloud(QPainter& p, QPointF centre, double scale, QColor light, QColor shade)
{
    struct Puff {
        double dx, dy, r;
    };
    // Offsets and radii are for scale 1; a scale of 2 doubles both, so the cloud grows about its
    // centre.
    static constexpr Puff puffs[] = {
        {-34, 4, 15}, {-16, -6, 20}, {6, -12, 24}, {28, -4, 18}, {44, 5, 13}, {4, 6, 18},
    };
    QPainterPath body;
    for (const Puff& puff : puffs) {
        body.addEllipse(centre + QPointF(puff.dx, puff.dy) * scale, puff.r * scale, puff.r * scale);
    }
    // Winding fill plus simplified() merges the overlapping puffs into one outline, filled once by
    // a single gradient.
    body.setFillRule(Qt::WindingFill);
    const QRectF box = body.boundingRect();
    // The gradient spans the whole cloud's bounding box: flat light in the upper 55 %, shading
    // down to shade at the bottom.
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0.0, light);
    g.setColorAt(0.55, light);
    g.setColorAt(1.0, shade);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body.simplified());
}

QPainterPath ridge(double width, double baseY, double bottom,
                   std::initializer_list<std::pair<double, double>> waves, double phase)
{
    QPainterPath path;
    path.moveTo(0, bottom);
    // Samples every 2 pixels; the last point is the largest even x not beyond width, after which
    // the path drops to the bottom.
    for (double x = 0; x <= width; x += 2) {
        double y = baseY;
        for (const auto& [amplitude, period] : waves) {
            // The phase term scales with each wave's period, so one phase moves each wave by a
            // different amount; with phase 0 every wave starts at baseY at x 0.
            y += amplitude * std::sin(2 * std::numbers::pi * x / period + phase * period / 97.0);
        }
        path.lineTo(x, y);
    }
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

void roundTree(QPainter& p, QPointF foot, double size, QColor crown, QColor trunk)
{
    p.setPen(Qt::NoPen);
    p.setBrush(trunk);
    // The trunk is 0.16 size wide and 0.55 size tall, centred on the foot; the crown's centre sits
    // 0.85 size above the foot, covering the trunk's top.
    p.drawRect(QRectF(foot.x() - size * 0.08, foot.y() - size * 0.55, size * 0.16, size * 0.55));
    const QPointF centre = foot - QPointF(0, size * 0.85);
    // The gradient's focus is offset up and to the left, lighting the crown from there.
    QRadialGradient g(centre - QPointF(size * 0.2, size * 0.25), size * 0.75);
    g.setColorAt(0.0, crown.lighter(135));
    g.setColorAt(0.6, crown);
    g.setColorAt(1.0, crown.darker(150));
    p.setBrush(g);
    QPainterPath body;
    body.addEllipse(centre, size * 0.45, size * 0.40);
    body.addEllipse(centre + QPointF(-size * 0.25, size * 0.12), size * 0.28, size * 0.25);
    body.addEllipse(centre + QPointF(size * 0.26, size * 0.10), size * 0.28, size * 0.26);
    body.setFillRule(Qt::WindingFill);
    p.drawPath(body.simplified());
}

void pineTree(QPainter& p, QPointF foot, double height, QColor colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(160));
    p.drawRect(QRectF(foot.x() - height * 0.04, foot.y() - height * 0.15, height * 0.08, height * 0.15));
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers 0, 1 and 2 run from 1.0, 0.78 and 0.56 height above the foot down to 0.42, 0.29
        // and 0.16, with half-widths 0.16, 0.23 and 0.30 height, so they overlap into a stack.
        const double top = foot.y() - height * (1.0 - tier * 0.22);
        const double bottom = foot.y() - height * (0.42 - tier * 0.13);
        const double half = height * (0.16 + tier * 0.07);
        QPolygonF tri;
        tri << QPointF(foot.x(), top) << QPointF(foot.x() + half, bottom)
            << QPointF(foot.x() - half, bottom);
        p.setBrush(tier == 0 ? colour.lighter(115) : colour);
        p.drawPolygon(tri);
    }
}

void stars(QPainter& p, Rng& rng, const QRectF& area, int count, const QRectF& avoid)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Every star takes its three random values before the avoid test, so a skipped star still
        // uses them up and the stars that are drawn stay put whatever rectangle is avoided.
        const QPointF at(rng.uniform(area.left(), area.right()), rng.uniform(area.top(), area.bottom()));
        const double size = rng.uniform(0.4, 1.3);
        const int alpha = static_cast<int>(rng.uniform(120, 255));
        if (avoid.contains(at)) {
            continue;
        }
        // Every 7th star, star 0 included, is warm, the other multiples of 5 are cool, and the
        // rest are near white.
        const QColor tint = (i % 7 == 0) ? QColor(255, 230, 200, alpha)
                           : (i % 5 == 0) ? QColor(200, 220, 255, alpha)
                                          : QColor(255, 255, 250, alpha);
        p.setBrush(tint);
        p.drawEllipse(at, size, size);
        // Only stars larger than 1.15 get a faint cross, 7 pixels across, at a third of their
        // alpha.
        if (size > 1.15) {
            QColor faint = tint;
            faint.setAlpha(alpha / 3);
            p.setBrush(faint);
            p.drawRect(QRectF(at.x() - 3.5, at.y() - 0.4, 7, 0.8));
            p.drawRect(QRectF(at.x() - 0.4, at.y() - 3.5, 0.8, 7));
        }
    }
}

void barPlates(QPainter& p, bool withTimeBar)
{
    // save and restore keep the antialiasing, pen and brush from leaking into whatever the scene
    // paints after the plates.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets put the 1-pixel pen on pixel centres so the antialiased edges stay
    // crisp; the plate starts 4.5 above the life bar and is 26 high, enough to take in the
    // progress bar just below it.
    const QRectF top(kLifeBar.left() - 5.5, kLifeBar.top() - 4.5, kLifeBar.width() + 11, 26);
    p.setPen(QPen(QColor(60, 60, 80, 110), 1));
    p.setBrush(QColor(246, 246, 250, 175));
    p.drawRoundedRect(top, 6, 6);
    if (withTimeBar) {
        const QRectF bottom(kTimeBar.left() - 5.5, kTimeBar.top() - 3.5, kTimeBar.width() + 11, 20);
        p.setPen(QPen(QColor(230, 230, 240, 90), 1));
        p.setBrush(QColor(18, 18, 28, 160));
        p.drawRoundedRect(bottom, 6, 6);
    }
    p.restore();
}

}  // namespace art
