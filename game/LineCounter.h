#pragma once

#include <cstddef>
#include <string_view>

namespace zupel {

// Counts lines as bytes arrive, the way splitLines splits them, so that a
// reader can stop as soon as one line too many begins.
class LineCounter {
public:
    void feed(std::string_view bytes);
    std::size_t lines() const { return ended_ + (open_ ? 1 : 0); }

private:
    std::size_t ended_ = 0;
    // Bytes have come since the last line end.
    bool open_ = false;
    // The last byte was a CR, so an LF now belongs to it.
    bool afterCr_ = false;
};

} // namespace zupel
