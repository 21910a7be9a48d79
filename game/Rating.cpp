#include "Rating.h"

#include <array>

namespace zupel {

namespace {

struct Band {
    std::int32_t highest;
    std::u16string_view comment;
};

// Bands of five, each up to and including `highest`; below 0 and above 40 stand apart.
constexpr std::array<Band, 8> kBands{{
    {5, u"「ダメダメや」"},
    {10, u"「あかんねん」"},
    {15, u"「あかんあかんでー」"},
    {20, u"「ちゃうねん」"},
    {25, u"「ええなぁ」"},
    {30, u"「すごいなぁ」"},
    {35, u"「すごいでー」"},
    {40, u"「めっちゃすごいなぁ」"},
}};

} // namespace

std::u16string_view ratingComment(std::int32_t value)
{
    if (value < 0) return u"「めっちゃあかん」";
    for (const Band& band : kBands) {
        if (value <= band.highest) return band.comment;
    }
    return u"「天才や」";
}

} // namespace zupel
