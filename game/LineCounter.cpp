/*
 * Counts lines piece by piece, remembering across calls that a CR just ended a line, so that an LF
 * right after it, even at the start of the next piece, is not counted again.
 */
#include "LineCounter.h"

namespace zupel {

void LineCounter::feed(std::string_view bytes)
{
    for (const char b : bytes) {
        const bool lf = b == '\n';
        if (afterCr_ && lf) {
            afterCr_ = false;
            continue;
        }
        afterCr_ = b == '\r';
        if (afterCr_ || lf) {
            ++ended_;
            open_ = false;
        } else {
            open_ = true;
        }
    }
}

} // namespace zupel
