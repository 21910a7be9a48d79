// Paints the game's pictures and icon into the folder given as the argument:
//   QT_QPA_PLATFORM=offscreen paint_artwork assets
#include "ico_writer.h"
#include "quantize.h"
#include "scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>

namespace {

struct Picture {
    const char* file;
    std::function<QImage()> paint;
};

// Names the file written, or the one that could not be.
bool report(bool written, const QString& path)
{
    if (written) {
        std::printf("%s\n", qPrintable(path));
    } else {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
    }
    return written;
}

bool save(const QImage& painted, const QString& path)
{
    const QImage indexed = art::toIndexed8(painted);
    for (QRgb c : indexed.colorTable()) {
        if (art::isBarColour(c)) {
            std::fprintf(stderr, "%s: palette holds a bar colour\n", qPrintable(path));
            return false;
        }
    }
    return report(indexed.colorCount() == 256 && indexed.save(path, "BMP"), path);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_artwork <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    const Picture pictures[] = {
        {"title.bmp", art::paintTitle},       {"level1.bmp", art::paintLevel1},
        {"level2.bmp", art::paintLevel2},     {"level3.bmp", art::paintLevel3},
        {"level4.bmp", art::paintLevel4},     {"level5.bmp", art::paintLevel5},
        {"level6.bmp", art::paintLevel6},     {"gameclear.bmp", art::paintGameClear},
        {"gameover.bmp", art::paintGameOver},
    };
    bool ok = true;
    for (const Picture& picture : pictures) {
        ok = save(picture.paint(), out.filePath(QString::fromLatin1(picture.file))) && ok;
    }
    // The same pixels twice: the ICO for the Windows program file, the PNG for
    // the window, which can read it without an image-format plugin.
    const QImage icon = art::toIcon8(art::paintIcon());
    const QString ico = out.filePath(QStringLiteral("zupel.ico"));
    const QString png = out.filePath(QStringLiteral("zupel.png"));
    ok = report(art::writeIco8(icon, ico), ico) && ok;
    ok = report(icon.save(png, "PNG"), png) && ok;
    return ok ? 0 : 1;
}
