/*
 * Builds the game's text lines as plain-text labels placed from twip coordinates. Each label caps
 * how much text it takes and keeps its top edge in twips, so a later move starts from the exact
 * value last set rather than from the rounded pixel position.
 */
#include "TextLabel.h"

#include <QPalette>

#include <algorithm>

namespace zupel {

TextLabel::TextLabel(const QString& name, const layout::TwipsRect& design, const QFont& font,
                   Qt::Alignment horizontal, const QString& text, QWidget* parent)
    : QLabel(parent), topTwips_(static_cast<float>(design.top))
{
    setObjectName(name);
    setGeometry(layout::pixelRect(design));
    // A word list is outside input: never read it as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(horizontal | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(layout::kTextBackground));
    colours.setColor(QPalette::WindowText, QColor(layout::kTextColour));
    setPalette(colours);
    // Without auto-fill the Window colour set above is never painted, and the box would not be
    // opaque.
    setAutoFillBackground(true);
    setText(text);
}

void TextLabel::setLineText(std::u16string_view text)
{
    // If the cap were 3 and unit 3 of a 5-unit text were a high surrogate, shown drops to 2.
    std::size_t shown = std::min(text.size(), layout::kMostShownCharacters);
    // Never cut a character in two.
    if (shown < text.size() && QChar::isHighSurrogate(text[shown - 1])) --shown;
    setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(shown)));
}

void TextLabel::setTopTwips(float twips)
{
    topTwips_ = twips;
    // Only the top edge moves; x() keeps the current left edge.
    move(x(), layout::roundedPixels(twips));
}

} // namespace zupel
