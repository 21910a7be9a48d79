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

// A PNG: read without the image-format plugin an ICO would need.
const QString kIcon = u":/art/zupel.png"_s;

// The title, then in Image2 order: the six levels, the game clear, the game over.
const std::array<QString, 1 + kStoredPictureCount> kPictureFiles = {
    u":/art/title.bmp"_s,
    u":/art/level1.bmp"_s, u":/art/level2.bmp"_s, u":/art/level3.bmp"_s,
    u":/art/level4.bmp"_s, u":/art/level5.bmp"_s, u":/art/level6.bmp"_s,
    u":/art/gameclear.bmp"_s, u":/art/gameover.bmp"_s,
};

} // namespace

StoredPictures::StoredPictures()
{
    initArtwork();
    icon_ = QIcon(kIcon);
}

const QPixmap& StoredPictures::title()
{
    return decoded(0);
}

const QPixmap& StoredPictures::picture(int index)
{
    return decoded(1 + static_cast<std::size_t>(index));
}

const QPixmap& StoredPictures::decoded(std::size_t slot)
{
    QPixmap& pixmap = decoded_.at(slot);
    if (pixmap.isNull()) {
        // Kept indexed: a quarter of the memory of a 32-bit copy and no conversion;
        // painting looks each pixel up in the palette, as a conversion would.
        pixmap = QPixmap::fromImage(QImageReader(kPictureFiles.at(slot)).read(), Qt::NoFormatConversion);
    }
    return pixmap;
}

} // namespace zupel
