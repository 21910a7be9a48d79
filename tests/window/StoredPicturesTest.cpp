// The artwork stored with the program: nine distinct 8-bit BMP pictures and a
// 32 x 32 icon, and the window showing them exactly as they were painted.
#include "Form1.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// BMP: BITMAPFILEHEADER (14 bytes), then BITMAPINFOHEADER with biBitCount at 14.
constexpr qsizetype kBmpBitCountOffset = 14 + 14;
// ICO: ICONDIR (6 bytes), then the first ICONDIRENTRY with the image's offset at 12.
constexpr qsizetype kIcoImageOffsetField = 6 + 12;
constexpr qsizetype kInfoHeaderBitCount = 14;

quint16 readU16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The icon of the Windows program file; the window's own icon must match it.
const QString kIcoFile = QStringLiteral(ZUPEL_ASSETS_DIR "/zupel.ico");

// The pixels that differ between two pictures; -1 if their sizes differ.
qsizetype differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return -1;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    qsizetype count = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            count += left.pixel(x, y) != right.pixel(x, y);
        }
    }
    return count;
}

struct PictureCase {
    QString path;
    QSize size;
};

// The title, then the stored pictures 0 to 7 in order.
const QList<PictureCase> kPictures = {
    {u":/art/title.bmp"_s, {640, 240}},     {u":/art/level1.bmp"_s, {640, 240}},
    {u":/art/level2.bmp"_s, {640, 240}},    {u":/art/level3.bmp"_s, {640, 240}},
    {u":/art/level4.bmp"_s, {640, 240}},    {u":/art/level5.bmp"_s, {640, 240}},
    {u":/art/level6.bmp"_s, {640, 240}},    {u":/art/gameclear.bmp"_s, {640, 240}},
    {u":/art/gameover.bmp"_s, {640, 225}},
};

TEST(StoredPictures, NineDistinct8BitBitmapsOfTheirSizes)
{
    QList<QImage> seen;
    for (const PictureCase& c : kPictures) {
        const QByteArray bytes = fileBytes(c.path);
        ASSERT_GT(bytes.size(), kBmpBitCountOffset + 2) << c.path.toStdString();
        EXPECT_TRUE(bytes.startsWith("BM")) << c.path.toStdString();
        EXPECT_EQ(readU16(bytes, kBmpBitCountOffset), 8) << c.path.toStdString();

        const QImage image = QImage::fromData(bytes, "BMP");
        EXPECT_EQ(image.size(), c.size) << c.path.toStdString();
        EXPECT_EQ(image.format(), QImage::Format_Indexed8) << c.path.toStdString();
        EXPECT_LE(image.colorCount(), 256) << c.path.toStdString();
        EXPECT_FALSE(seen.contains(image)) << c.path.toStdString() << " repeats another picture";
        seen.append(image);
    }
}

TEST(StoredPictures, IconIs32By32With256Colours)
{
    const QByteArray bytes = fileBytes(kIcoFile);
    ASSERT_GT(bytes.size(), kIcoImageOffsetField + 4);
    const auto imageAt = qFromLittleEndian<quint32>(bytes.constData() + kIcoImageOffsetField);
    ASSERT_GT(bytes.size(), static_cast<qsizetype>(imageAt) + kInfoHeaderBitCount + 2);
    EXPECT_EQ(readU16(bytes, imageAt + kInfoHeaderBitCount), 8);
    EXPECT_EQ(QImage::fromData(bytes, "ICO").size(), QSize(32, 32));
}

// Kept 8-bit and drawn from the palette, each picture shows the very pixels
// it showed when every picture was converted to the screen's format at start.
TEST(StoredPictures, WindowDrawsEachPictureAsTheConvertedOneWas)
{
    zupel::Form1 form;
    auto* image1 = form.centralWidget()->findChild<QLabel*>(u"Image1"_s);
    ASSERT_NE(image1, nullptr);
    for (int slot = 0; slot < kPictures.size(); ++slot) {
        const QString& file = kPictures[slot].path;
        // The title is up from the start; slot k > 0 is stored picture k - 1.
        if (slot > 0) form.showPicture(slot - 1);
        EXPECT_EQ(image1->pixmap().depth(), 8) << file.toStdString();

        QLabel converted;
        converted.setPixmap(QPixmap(file));
        converted.resize(converted.pixmap().size());
        ASSERT_NE(converted.pixmap().depth(), 8) << "the old way converted on loading";

        EXPECT_EQ(differingPixels(image1->grab().toImage(), converted.grab().toImage()), 0)
            << file.toStdString();
    }
}

// The icon the window hands the window manager: the ICO's pixels, read from a
// PNG that needs no image-format plugin.
TEST(StoredPictures, WindowIconHasTheIcoPixels)
{
    const QImage ico(kIcoFile, "ICO");
    ASSERT_EQ(ico.size(), QSize(32, 32));

    zupel::Form1 form;
    const QIcon icon = form.windowIcon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(differingPixels(icon.pixmap(QSize(32, 32)).toImage(), ico), 0);

    const QImage png(u":/art/zupel.png"_s, "PNG");
    EXPECT_EQ(differingPixels(png, ico), 0);
}

} // namespace
