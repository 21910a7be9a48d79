#include "Fonts.h"

#include "Layout.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace zupel {

// The named family first, then free metric-alikes: left to itself,
// fontconfig picks a Latin font with borrowed kana and proportional digits.
QFont label1Font()
{
    QFont font;
    font.setFamilies({u"ＭＳ ゴシック"_s, u"MS Gothic"_s, u"IPAGothic"_s,
                      u"Noto Sans Mono CJK JP"_s, u"monospace"_s});
    font.setPixelSize(layout::kLabel1PixelSize);
    font.setWeight(QFont::Bold);
    font.setFixedPitch(true);
    return font;
}

QFont label2Font()
{
    QFont font;
    font.setFamilies({u"ＭＳ Ｐゴシック"_s, u"MS PGothic"_s, u"IPAPGothic"_s,
                      u"Noto Sans CJK JP"_s, u"sans-serif"_s});
    font.setPixelSize(layout::kLabel2PixelSize);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace zupel
