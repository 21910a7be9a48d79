#include "AnsiText.h"
#include "AnsiTextWindows.h"

#include <algorithm>
#include <array>

#include <windows.h>

namespace zupel {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';
constexpr unsigned kShiftJisCodePage = 932;
// Single bytes of code page 932 that only Windows maps: 0x80 to itself, the rest to private use.
constexpr std::array<unsigned char, 5> kStrayCp932Bytes = {0x80, 0xA0, 0xFD, 0xFE, 0xFF};

// Decodes a line one character at a time: a whole-line conversion would turn
// a bad byte into the code page's default character, or fail altogether.
std::u16string decodeAnsiLine(UINT codePage, std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t size = IsDBCSLeadByteEx(codePage, lead) ? 2 : 1;
        // Every character of an ANSI code page is one UTF-16 unit.
        wchar_t unit = 0;
        if (size <= bytes.size() - at && !isStrayCp932Byte(codePage, lead) &&
            MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data() + at, static_cast<int>(size), &unit, 1) == 1) {
            text.push_back(static_cast<char16_t>(unit));
            at += size;
        } else {
            // One U+FFFD per bad byte; the next byte may start a character.
            text.push_back(kReplacement);
            ++at;
        }
    }
    return text;
}

} // namespace

bool isStrayCp932Byte(unsigned codePage, unsigned char byte)
{
    return codePage == kShiftJisCodePage && std::ranges::find(kStrayCp932Bytes, byte) != kStrayCp932Bytes.end();
}

std::optional<std::vector<std::u16string>> decodeAnsiLines(const std::vector<std::string_view>& lines)
{
    const UINT codePage = GetACP();
    std::vector<std::u16string> texts;
    texts.reserve(lines.size());
    for (const std::string_view line : lines) texts.push_back(decodeAnsiLine(codePage, line));
    return texts;
}

} // namespace zupel
