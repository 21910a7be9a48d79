// Reduce a painted picture to 256 colours of its own palette.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace art {

// True for the bars' exact colours: pure red, pure blue and pure green.
bool isBarColour(QRgb colour);

// A palette of at most `size` colours for the opaque pixels of `image`
// (median cut on the colour histogram, refined by a few k-means rounds).
// No entry is one of the bars' colours.
QList<QRgb> makePalette(const QImage& image, int size);

// The picture as Format_Indexed8 with exactly 256 palette entries, dithered
// (serpentine Floyd-Steinberg) onto a palette made for it.
QImage toIndexed8(const QImage& image);

}  // namespace art
