// The icon as an 8-bit (256-colour) image, and a writer for it as a
// one-image .ico file: Qt's own ico writer only writes 32-bit icons.
#pragma once

#include <QImage>
#include <QString>

namespace art {

// `image` is an ARGB picture; pixels with alpha below 128 become palette
// entry 0, which is fully transparent. Format_Indexed8, 256 entries.
QImage toIcon8(const QImage& image);

// `icon` comes from toIcon8; entry 0 becomes the AND mask. Returns false if
// the file cannot be written.
bool writeIco8(const QImage& icon, const QString& path);

}  // namespace art
