// Small painting helpers shared by the scenes: a fixed-seed generator, sky
// gradients, clouds, hills, trees, stars and the calm plates behind the bars.
#pragma once

#include "Layout.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace art {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 240;
inline constexpr int kGameOverHeight = 225;

// Where the game draws over the picture, in picture pixels: the window's
// layout moved by the picture's own offset.
constexpr QRect onPicture(const zupel::layout::TwipsRect& r)
{
    using namespace zupel::layout;
    return pixelRect(r).translated(-pixels(kImage1Left), -pixels(kImage1Top));
}
inline constexpr QRect kLifeBar = onPicture(zupel::layout::kShape2);
inline constexpr QRect kProgressBar = onPicture(zupel::layout::kShape3);
inline constexpr QRect kUpperLine = onPicture(zupel::layout::kLabel2);
inline constexpr QRect kLowerLine = onPicture(zupel::layout::kLabel1);
inline constexpr QRect kTimeBar = onPicture(zupel::layout::kShape1);

// A fixed-seed generator (splitmix64), so every run paints the same picture.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [lo, hi).
    double uniform(double lo, double hi);
    int below(int n);

private:
    std::uint64_t state_;
};

using Stops = std::initializer_list<std::pair<double, QColor>>;

// A fresh ARGB canvas of the given size, opaque black.
QImage canvas(int width = kWidth, int height = kHeight);

void fillVertical(QPainter& p, const QRectF& rect, Stops stops);
void glow(QPainter& p, QPointF centre, double radius, QColor colour);
// A soft cumulus made of overlapping ellipses, lit from above.
void cloud(QPainter& p, QPointF centre, double scale, QColor light, QColor shade);
// A ridge line from the sum of a few sines, filled down to the bottom edge.
QPainterPath ridge(double width, double baseY, double bottom,
                   std::initializer_list<std::pair<double, double>> waves, double phase);
void roundTree(QPainter& p, QPointF foot, double size, QColor crown, QColor trunk);
void pineTree(QPainter& p, QPointF foot, double height, QColor colour);
// Twinkling points; none falls inside the avoided rectangle.
void stars(QPainter& p, Rng& rng, const QRectF& area, int count, const QRectF& avoid);

// Frosted plates behind the bars: a light track for the red and blue bars,
// a dark one for the green bar, so each bar reads on any scene.
void barPlates(QPainter& p, bool withTimeBar = true);

}  // namespace art
