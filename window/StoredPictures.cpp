#include "StoredPictures.h"

#include <QImage>
#include <QImageReader>
#include <QString>

using namespace Qt::StringLiterals;

// The artwork sits in a static library, whose unreferenced objects the linker
// drops; this reference keeps it. The macro cannot stand inside a namespace.
static void initArtwork()
{
    Q_INIT_RESOURCE(artwork);
}

namespace zupel {

namespace {

const QString kTitlePicture = u":/art/title.bmp"_s;
// A PNG: read without the image-format plugin an ICO would need.
const QString kIcon = u":/art/zupel.png"_s;

// In Image2 order: the six levels, the game clear, the game over.
const std::array<QString, kStoredPictureCount> kPictureFiles = {
    u":/art/level1.bmp"_s, u":/art/level2.bmp"_s, u":/art/level3.bmp"_s,
    u":/art/level4.bmp"_s, u":/art/level5.bmp"_s, u":/art/level6.bmp"_s,
    u":/art/gameclear.bmp"_s, u":/art/gameover.bmp"_s,
};

// Kept indexed: a quarter of the memory of a 32-bit copy and no conversion;
// painting looks each pixel up in the palette, as a conversion would.
const QPixmap& decodedOnce(QPixmap& pixmap, const QString& file)
{
    if (pixmap.isNull()) {
        pixmap = QPixmap::fromImage(QImageReader(file).read(), Qt::NoFormatConversion);
    }
    return pixmap;
}

} // namespace

StoredPictures::StoredPictures()
{
    initArtwork();
    icon_ = QIcon(kIcon);
}

const QPixmap& StoredPictures::title()
{
    return decodedOnce(title_, kTitlePicture);
}

const QPixmap& StoredPictures::picture(int index)
{
    const auto i = static_cast<std::size_t>(index);
    return decodedOnce(pictures_.at(i), kPictureFiles.at(i));
}

} // namespace zupel
