// Writes a one-image, 8-bit (256-colour) .ico file: Qt's own ico writer only
// writes 32-bit icons.
#pragma once

#include <QImage>
#include <QString>

namespace art {

// `image` is an ARGB picture; pixels with alpha below 128 become transparent
// through the AND mask. Returns false if the file cannot be written.
bool writeIco8(const QImage& image, const QString& path);

}  // namespace art
