#pragma once

#include "Layout.h"

#include <QLabel>

namespace zupel {

// One of the two text lines: plain text on an opaque white box, starting at its top edge.
class TextLabel final : public QLabel {
    Q_OBJECT
public:
    TextLabel(const QString& name, const layout::TwipsRect& design, const QFont& font,
             Qt::Alignment horizontal, const QString& text, QWidget* parent);

    // Exactly the top edge last set, not the drawn one.
    float topTwips() const { return topTwips_; }
    // Keeps the left edge, size and caption.
    void setTopTwips(float twips);

private:
    float topTwips_;
};

} // namespace zupel
