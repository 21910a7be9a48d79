#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zupel {

// Splits file bytes into lines: CR LF, a lone LF and a lone CR each end a
// line, and a line end at the very end starts no further line.
std::vector<std::string_view> splitLines(std::string_view bytes);

// Decodes lines of text in the system's ANSI code page on Windows
// (AnsiTextWindows.cpp), and of Shift-JIS (code page 932) with iconv
// elsewhere (AnsiTextIconv.cpp). A byte that forms no character there
// becomes U+FFFD and decoding goes on with the next byte. Nothing when the
// system cannot decode the code page at all.
std::optional<std::vector<std::u16string>> decodeAnsiLines(const std::vector<std::string_view>& lines);

} // namespace zupel
