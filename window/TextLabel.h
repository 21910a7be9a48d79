#pragma once

#include "Layout.h"

#include <QLabel>

#include <string_view>

namespace zupel {

// One of the two text lines: plain text on an opaque white box, starting at its top edge.
class TextLabel final : public QLabel {
    Q_OBJECT
public:
    TextLabel(const QString& name, const layout::TwipsRect& design, const QFont& font,
             Qt::Alignment horizontal, const QString& text, QWidget* parent);

    // Takes only as much of `text` as the line could ever show, so no line
    // length slows the window down or reaches the toolkit's limits.
    void setLineText(std::u16string_view text);

    // Exactly the top edge last set, not the drawn one.
    float topTwips() const { return topTwips_; }
    // Keeps the left edge, size and caption.
    void setTopTwips(float twips);

private:
    float topTwips_;
};

} // namespace zupel
