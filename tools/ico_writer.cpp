/*
 * Turns an ARGB picture into a 256-entry indexed icon and writes it as a one-image .ico file.
 * toIcon8 reserves palette entry 0 for transparency, fills up to 255 more entries from
 * makePalette, pads the rest with black and maps each opaque pixel to its nearest entry. writeIco8
 * then lays out, in order, the ICONDIR, its one directory entry, a BITMAPINFOHEADER, the palette,
 * the bottom-up 8-bit XOR bitmap and the 1-bit AND mask. Every field goes through put16 and put32
 * as little-endian, and the whole buffer is written in one call.
 */
#include "ico_writer.h"

#include "quantize.h"

#include <QByteArray>
#include <QFile>

#include <cmath>
#include <cstdint>
#include <limits>

namespace art {
namespace {

// Least significant byte first, which is how every multi-byte field of the .ico format is stored.
void put16(QByteArray& out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

// Plain squared RGB distance; on a tie the lower index wins, because only a strictly smaller
// distance replaces the best.
int nearestIndex(const QList<QRgb>& palette, QRgb c)
{
    int best = 1;
    int bestD = std::numeric_limits<int>::max();
    // Entry 0 is kept for the transparent pixels.
    for (int i = 1; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

QImage toIcon8(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();

    QList<QRgb> palette{qRgba(0, 0, 0, 0)};
    // Asking for 255 colours leaves room for the transparent entry 0 in a 256-entry table.
    palette.append(makePalette(image, 255));
    // Padding keeps the table at exactly 256 entries, the count writeIco8 declares in its header
    // and writes out in full.
    while (palette.size() < 256) {
        palette.push_back(qRgb(0, 0, 0));
    }

    QImage icon(w, h, QImage::Format_Indexed8);
    icon.setColorTable(palette);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = icon.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // Alpha of 128 or more counts as opaque; anything fainter becomes index 0, which
            // writeIco8 also marks in the AND mask.
            out[x] = static_cast<uchar>(qAlpha(line[x]) >= 128 ? nearestIndex(palette, line[x]) : 0);
        }
    }
    return icon;
}

bool writeIco8(const QImage& icon, const QString& path)
{
    const int w = icon.width();
    const int h = icon.height();
    const QList<QRgb> palette = icon.colorTable();

    // Rows of the 8-bit bitmap pad to a multiple of four bytes: a 30-pixel row takes 32 bytes.
    const int xorStride = (w + 3) / 4 * 4;
    // The 1-bit mask pads each row to whole 32-bit words: 30 pixels need 30 bits, stored in 4
    // bytes, and 48 pixels need 8 bytes.
    const int andStride = ((w + 31) / 32) * 4;
    // 40 bytes of header, 256 four-byte palette entries, then both bitmaps.
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(40 + 256 * 4 + xorStride * h + andStride * h);

    QByteArray out;
    // ICONDIR
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    // ICONDIRENTRY
    out.append(static_cast<char>(w));
    out.append(static_cast<char>(h));
    out.append(static_cast<char>(0));  // 256 colours or more
    out.append(static_cast<char>(0));
    put16(out, 1);
    put16(out, 8);
    put32(out, imageBytes);
    // The image data starts right after the 6-byte ICONDIR and the single 16-byte entry.
    put32(out, 6 + 16);
    // BITMAPINFOHEADER, height doubled for the XOR and AND bitmaps
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(w));
    put32(out, static_cast<std::uint32_t>(h * 2));
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>((xorStride + andStride) * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, 256);
    put32(out, 0);
    // Each palette entry is stored as blue, green, red and then a zero byte.
    for (QRgb c : palette) {
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(0));
    }
    // XOR bitmap, bottom-up
    for (int y = h - 1; y >= 0; --y) {
        const uchar* line = icon.constScanLine(y);
        for (int x = 0; x < xorStride; ++x) {
            out.append(static_cast<char>(x < w ? line[x] : 0));
        }
    }
    // AND mask, bottom-up: a set bit is a transparent pixel
    for (int y = h - 1; y >= 0; --y) {
        const uchar* line = icon.constScanLine(y);
        QByteArray row(andStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (line[x] == 0) {
                // Bits go most significant first: pixel 0 of a row sets 0x80 in byte 0, and pixel
                // 9 sets 0x40 in byte 1.
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // A short write also counts as failure.
    return file.write(out) == out.size();
}

}  // namespace art
