#pragma once

#include "Rules.h"

#include <QIcon>
#include <QPixmap>

#include <array>

namespace zupel {

// The artwork stored with the program: the title picture, the eight
// pictures the game puts up (Image2), and the window icon. A picture is
// decoded the first time it is asked for and kept as stored, 8 bits a pixel:
// most runs never show most of them.
class StoredPictures {
public:
    StoredPictures();

    const QPixmap& title();
    // Index 0 to 7: levels 1 to 6, the game clear, the game over.
    const QPixmap& picture(int index);
    const QIcon& icon() const { return icon_; }

private:
    // Null until first asked for.
    QPixmap title_;
    std::array<QPixmap, kStoredPictureCount> pictures_;
    QIcon icon_;
};

} // namespace zupel
