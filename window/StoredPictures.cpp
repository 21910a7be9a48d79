#include "StoredPictures.h"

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
const QString kIcon = u":/art/zupel.ico"_s;

// In Image2 order: the six levels, the game clear, the game over.
const std::array<QString, kStoredPictureCount> kPictureFiles = {
    u":/art/level1.bmp"_s, u":/art/level2.bmp"_s, u":/art/level3.bmp"_s,
    u":/art/level4.bmp"_s, u":/art/level5.bmp"_s, u":/art/level6.bmp"_s,
    u":/art/gameclear.bmp"_s, u":/art/gameover.bmp"_s,
};

} // namespace

StoredPictures::StoredPictures()
{
    initArtwork();
    title_.load(kTitlePicture);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i].load(kPictureFiles[i]);
    }
    icon_ = QIcon(kIcon);
}

const QPixmap& StoredPictures::picture(int index) const
{
    return pictures_.at(static_cast<std::size_t>(index));
}

} // namespace zupel
