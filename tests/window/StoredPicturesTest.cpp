// The artwork stored with the program: nine distinct 8-bit BMP pictures and a 32 x 32 icon.
#include <QFile>
#include <QImage>
#include <QList>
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

QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct PictureCase {
    QString path;
    QSize size;
};

TEST(StoredPictures, NineDistinct8BitBitmapsOfTheirSizes)
{
    const QList<PictureCase> cases = {
        {u":/art/title.bmp"_s, {640, 240}},     {u":/art/level1.bmp"_s, {640, 240}},
        {u":/art/level2.bmp"_s, {640, 240}},    {u":/art/level3.bmp"_s, {640, 240}},
        {u":/art/level4.bmp"_s, {640, 240}},    {u":/art/level5.bmp"_s, {640, 240}},
        {u":/art/level6.bmp"_s, {640, 240}},    {u":/art/gameclear.bmp"_s, {640, 240}},
        {u":/art/gameover.bmp"_s, {640, 225}},
    };
    QList<QImage> seen;
    for (const PictureCase& c : cases) {
        const QByteArray bytes = resourceBytes(c.path);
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
    const QByteArray bytes = resourceBytes(u":/art/zupel.ico"_s);
    ASSERT_GT(bytes.size(), kIcoImageOffsetField + 4);
    const auto imageAt = qFromLittleEndian<quint32>(bytes.constData() + kIcoImageOffsetField);
    ASSERT_GT(bytes.size(), static_cast<qsizetype>(imageAt) + kInfoHeaderBitCount + 2);
    EXPECT_EQ(readU16(bytes, imageAt + kInfoHeaderBitCount), 8);
    EXPECT_EQ(QImage::fromData(bytes, "ICO").size(), QSize(32, 32));
}

} // namespace
