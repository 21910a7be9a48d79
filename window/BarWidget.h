#pragma once

#include "Layout.h"

#include <QColor>
#include <QWidget>

namespace zupel {

// A solid bar of one colour whose width, in twips, the game sets and reads back.
class BarWidget final : public QWidget {
    Q_OBJECT
public:
    BarWidget(const QString& name, const layout::TwipsRect& design, QRgb colour, QWidget* parent);

    // Exactly the width last set, not the drawn one.
    float widthTwips() const { return widthTwips_; }
    // Keeps the left edge, top edge and height; below 0 the bar is empty.
    void setWidthTwips(float twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    float widthTwips_;
};

} // namespace zupel
