#pragma once

#include "Rules.h"

#include <QIcon>
#include <QPixmap>

#include <array>

namespace zupel {

// The artwork stored with the program: the title picture, the eight
// pictures the game puts up (Image2), and the window icon.
class StoredPictures {
public:
    StoredPictures();

    const QPixmap& title() const { return title_; }
    // Index 0 to 7: levels 1 to 6, the game clear, the game over.
    const QPixmap& picture(int index) const;
    const QIcon& icon() const { return icon_; }

private:
    QPixmap title_;
    std::array<QPixmap, kStoredPictureCount> pictures_;
    QIcon icon_;
};

} // namespace zupel
