/*
 * Checks that ratingComment gives each band of five values its comment, with values below 0 and
 * above 40 falling into the end bands.
 */
#include "Rating.h"

#include <gtest/gtest.h>

namespace zupel {
namespace {

struct RatingCase {
    std::int32_t value;
    std::u16string_view comment;
};

// Every band at both of its bounds, and values far outside.
TEST(Rating, CommentByBand)
{
    // Each band's low and high bound, plus the int32 extremes, to catch overflow at the ends.
    const RatingCase cases[] = {
        {-100, u"「めっちゃあかん」"}, {-1, u"「めっちゃあかん」"},
        {0, u"「ダメダメや」"},        {5, u"「ダメダメや」"},
        {6, u"「あかんねん」"},        {10, u"「あかんねん」"},
        {11, u"「あかんあかんでー」"}, {15, u"「あかんあかんでー」"},
        {16, u"「ちゃうねん」"},       {20, u"「ちゃうねん」"},
        {21, u"「ええなぁ」"},         {25, u"「ええなぁ」"},
        {26, u"「すごいなぁ」"},       {30, u"「すごいなぁ」"},
        {31, u"「すごいでー」"},       {35, u"「すごいでー」"},
        {36, u"「めっちゃすごいなぁ」"}, {40, u"「めっちゃすごいなぁ」"},
        {41, u"「天才や」"},           {1000, u"「天才や」"},
        {INT32_MIN, u"「めっちゃあかん」"}, {INT32_MAX, u"「天才や」"},
    };
    for (const RatingCase& c : cases) EXPECT_EQ(ratingComment(c.value), c.comment) << "value " << c.value;
}

} // namespace
} // namespace zupel
