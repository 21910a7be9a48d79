#pragma once

#include <cstdint>
#include <string_view>

namespace zupel {

// The comment for a finished entry's rating value.
std::u16string_view ratingComment(std::int32_t value);

} // namespace zupel
