#pragma once

#include <QColor>
#include <QRect>

#include <cstddef>

namespace zupel::layout {

// Every position and size of the window is kept in twips; the screen has 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;

// A rectangle in twips from the client area's top-left corner.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kClientWidth = 9600;
inline constexpr int kClientHeight = 3555;

inline constexpr TwipsRect kShape1{735, 3360, 5415, 135};
inline constexpr TwipsRect kShape2{720, 120, 6015, 135};
inline constexpr TwipsRect kShape3{720, 240, 6015, 135};
inline constexpr TwipsRect kLabel1{480, 2880, 6015, 375};
inline constexpr TwipsRect kLabel2{495, 2460, 6015, 375};
// Only the corner: the background takes the size of its picture.
inline constexpr int kImage1Left = -30;
inline constexpr int kImage1Top = -60;

inline constexpr QRgb kTimeBarColour = qRgb(0, 255, 0);
inline constexpr QRgb kLifeBarColour = qRgb(255, 0, 0);
inline constexpr QRgb kProgressBarColour = qRgb(0, 0, 255);
inline constexpr QRgb kTextBackground = qRgb(255, 255, 255);
inline constexpr QRgb kTextColour = qRgb(0, 0, 0);

// More characters than either text line can show across its 401 pixels,
// whatever they are; a longer line is cut here before it is laid out.
inline constexpr std::size_t kMostShownCharacters = 512;

inline constexpr int kLabel1PixelSize = 27;
inline constexpr int kLabel2PixelSize = 19;

// Design values are whole pixels, so this division is exact.
constexpr int pixels(int twips) { return twips / kTwipsPerPixel; }

constexpr QRect pixelRect(const TwipsRect& r)
{
    return QRect(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
}

// Widths and tops the game sets may fall between pixels; the screen rounds.
int roundedPixels(float twips);

} // namespace zupel::layout
