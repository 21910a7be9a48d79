#include "BarWidget.h"

#include <QPainter>

#include <algorithm>

namespace zupel {

BarWidget::BarWidget(const QString& name, const layout::TwipsRect& design, QRgb colour, QWidget* parent)
    : QWidget(parent), colour_(colour), widthTwips_(static_cast<float>(design.width))
{
    setObjectName(name);
    setGeometry(layout::pixelRect(design));
}

void BarWidget::setWidthTwips(float twips)
{
    widthTwips_ = twips;
    resize(std::max(0, layout::roundedPixels(twips)), height());
}

void BarWidget::paintEvent(QPaintEvent*)
{
    // Inside and border share one colour, so a plain fill draws both.
    QPainter(this).fillRect(rect(), colour_);
}

} // namespace zupel
