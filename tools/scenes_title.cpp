// The title picture and the program icon.
#include "paint_util.h"
#include "scenes.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QString>

#include <cmath>

namespace art {
namespace {

// Builds a gothic font at a pixel size: proportional tries the P family first and the fixed-pitch
// one second, otherwise the reverse, so each falls back to the other.
QFont japaneseFont(int pixelSize, bool bold, bool proportional = true)
{
    QFont font;
    font.setFamilies(proportional ? QStringList{"IPAPGothic", "IPAGothic"} : QStringList{"IPAGothic", "IPAPGothic"});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Draws one key from back to front: a translucent shadow 3 px lower, a darker rim the full size of
// box, then a face with a lighter top inset 3 px at the sides, 2 at the top and 6 at the bottom,
// so the rim shows thickest below. The label is centred in that face at half the box height, so a
// 34 px box gives a 17 px bold fixed-pitch glyph; the pen is left as NoPen for the caller's later
// fills.
void keycap(QPainter& p, const QRectF& box, const QString& label, QColor face, QColor ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(box.translated(0, 3), 5, 5);
    p.setBrush(face.darker(135));
    p.drawRoundedRect(box, 5, 5);
    QLinearGradient top(box.topLeft(), box.bottomLeft());
    top.setColorAt(0.0, face.lighter(112));
    top.setColorAt(1.0, face);
    p.setBrush(top);
    p.drawRoundedRect(box.adjusted(3, 2, -3, -6), 4, 4);
    p.setPen(ink);
    p.setFont(japaneseFont(static_cast<int>(box.height() * 0.5), true, false));
    p.drawText(box.adjusted(3, 2, -3, -6), Qt::AlignCenter, label);
    p.setPen(Qt::NoPen);
}

}  // namespace

QImage paintTitle()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);

    fillVertical(p, image.rect(),
                 {{0.0, QColor(30, 36, 92)}, {0.55, QColor(66, 54, 132)}, {1.0, QColor(122, 70, 140)}});
    glow(p, {320, 84}, 230, QColor(120, 140, 230, 120));

    // Soft bokeh and drifting kana behind the name.
    Rng rng(99);
    // The fixed seed puts the bokeh and kana in the same places on every run; both loops draw from
    // one rng, so changing the bokeh count moves every kana as well.
    for (int i = 0; i < 26; ++i) {
        const QPointF at(rng.uniform(0, 640), rng.uniform(40, 235));
        const double r = rng.uniform(6, 22);
        glow(p, at, r, QColor(200, 210, 255, static_cast<int>(rng.uniform(25, 60))));
    }
    const QString kana = QStringLiteral("あいうえおかきくけこタイプキー");
    for (int i = 0; i < 22; ++i) {
        const QPointF at(rng.uniform(10, 620), rng.uniform(50, 225));
        p.setPen(QColor(220, 225, 255, static_cast<int>(rng.uniform(30, 70))));
        p.setFont(japaneseFont(static_cast<int>(rng.uniform(14, 26)), false));
        p.drawText(at, kana.mid(rng.below(static_cast<int>(kana.size())), 1));
    }
    // The kana loop leaves a coloured pen set; clearing it keeps the name's shadow below filled
    // only, not stroked.
    p.setPen(Qt::NoPen);

    // The name: outlined, with a warm gradient and a shadow.
    const QString name = QStringLiteral("ピルモナ");
    const QFont nameFont = japaneseFont(82, true);
    QPainterPath text;
    // The path is built with its baseline at y 0; the move puts its horizontal centre at x 320 and
    // its lowest point at y 116, just above the keycaps that start at y 124.
    text.addText(0, 0, nameFont, name);
    const QRectF bounds = text.boundingRect();
    text.translate(320 - bounds.center().x(), 116 - bounds.bottom());
    const QRectF placed = text.boundingRect();

    // The shadow is the same path offset by (4, 5); save and restore undo both the translation and
    // the shadow brush.
    p.save();
    p.translate(4, 5);
    p.setBrush(QColor(10, 8, 30, 150));
    p.drawPath(text);
    p.restore();
    // Strokes straddle the outline, so after the gradient fill covers the inner halves, a 1.25 px
    // white band lies just outside each glyph and the dark stroke shows from 1.25 to 3.5 px out.
    p.setPen(QPen(QColor(28, 20, 60), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    p.setPen(QPen(QColor(255, 255, 255), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    // The gradient spans only the placed name's height, so its three colours stretch over the
    // glyphs themselves.
    QLinearGradient fill(placed.topLeft(), placed.bottomLeft());
    fill.setColorAt(0.0, QColor(255, 246, 170));
    fill.setColorAt(0.5, QColor(255, 200, 90));
    fill.setColorAt(1.0, QColor(250, 130, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(text);

    // A text cursor after the name.
    p.setBrush(QColor(236, 240, 255));
    // The cursor stands 12 px right of the name, is 6 px wide, and runs from 6 px below the name's
    // top down to its bottom edge.
    p.drawRect(QRectF(placed.right() + 12, placed.top() + 6, 6, placed.height() - 6));

    // The name in keycaps, as it is typed.
    const QString keys = QStringLiteral("PIRUMONA");
    const double capW = 34, step = 40;
    // Centres the row on x 320: eight 34 px caps with seven 6 px gaps span 8 × 40 − 6 = 314 px, so
    // x0 = 320 − 157 = 163.
    const double x0 = 320 - (keys.size() * step - (step - capW)) / 2;
    for (int i = 0; i < keys.size(); ++i) {
        // Index 5, the O, is drawn 3 px lower and in the warm colour as the key being pressed.
        const bool pressed = (i == 5);
        const QRectF box(x0 + i * step, pressed ? 127 : 124, capW, 34);
        keycap(p, box, keys.mid(i, 1), pressed ? QColor(255, 210, 120) : QColor(236, 236, 246),
               QColor(40, 36, 70));
    }

    // Sparkles.
    auto sparkle = [&](QPointF at, double size) {
        p.setBrush(QColor(255, 250, 220));
        QPolygonF star;
        // Eight points alternate between the full radius at even steps of 45° and a quarter radius
        // between them, giving a four-pointed star; size 9 gives tips 9 px out and waists 2.25 px
        // out.
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265358979 / 4;
            const double r = (k % 2 == 0) ? size : size * 0.25;
            star << at + QPointF(std::cos(a) * r, std::sin(a) * r);
        }
        p.drawPolygon(star);
    };
    sparkle({150, 54}, 9);
    sparkle({505, 112}, 7);
    sparkle({540, 60}, 5);
    sparkle({118, 104}, 5);

    // The bar plates go on last, so they lie over the sparkles and the name.
    barPlates(p);
    return image;
}

QImage paintIcon()
{
    // A transparent premultiplied image keeps the corners outside the rounded body clear.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);

    p.setBrush(QColor(44, 40, 96));
    // The dark body spans y 2 to 31 while the face ends at 25.5, leaving a thicker dark rim below
    // as on the keycaps.
    p.drawRoundedRect(QRectF(1, 2, 30, 29), 6, 6);
    QLinearGradient face(0, 2, 0, 26);
    face.setColorAt(0.0, QColor(255, 244, 190));
    face.setColorAt(1.0, QColor(255, 196, 96));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(3.5, 3.5, 25, 22), 4, 4);

    QPainterPath glyph;
    QFont font;
    font.setFamilies({"IPAGothic", "IPAPGothic"});
    font.setPixelSize(21);
    font.setBold(true);
    glyph.addText(0, 0, font, QStringLiteral("ピ"));
    const QRectF b = glyph.boundingRect();
    // Centres the glyph on the face's middle (3.5 + 22 / 2 = 14.5), not on the whole 32 px icon.
    glyph.translate(16 - b.center().x(), 14.5 - b.center().y());
    p.setBrush(QColor(40, 30, 90));
    p.drawPath(glyph);
    return image;
}

}  // namespace art
