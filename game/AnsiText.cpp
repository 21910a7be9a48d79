#include "AnsiText.h"

#ifndef _WIN32
#include <algorithm>
#include <bit>
#include <cerrno>
#include <iconv.h>
#endif

namespace zupel {

std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

#ifndef _WIN32

// On Windows AnsiTextWindows.cpp decodes in the system's ANSI code page.

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// glibc's plain SHIFT_JIS lacks the NEC and IBM rows and maps 0x5C to the yen sign.
class Cp932Decoder {
public:
    // UTF-16 in the machine's own byte order, so iconv writes straight into the text.
    Cp932Decoder() : cd_(iconv_open(std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE", "CP932")) {}
    ~Cp932Decoder()
    {
        if (cd_ != invalid()) iconv_close(cd_);
    }
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    std::u16string decode(std::string_view bytes)
    {
        // Every CP932 character, one byte or two, is one UTF-16 unit, and so is each bad byte.
        std::u16string text(bytes.size(), u'\0');
        if (cd_ == invalid()) {
            std::transform(bytes.begin(), bytes.end(), text.begin(), [](char c) {
                const auto b = static_cast<unsigned char>(c);
                return b < 0x80 ? static_cast<char16_t>(b) : kReplacement;
            });
            return text;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char16_t* written = text.data();
        while (inLeft > 0) {
            char* out = reinterpret_cast<char*>(written);
            std::size_t outLeft = static_cast<std::size_t>(text.data() + text.size() - written) * sizeof(char16_t);
            const std::size_t rc = iconv(cd_, &in, &inLeft, &out, &outLeft);
            written = reinterpret_cast<char16_t*>(out);
            if (rc == static_cast<std::size_t>(-1) && (errno == EILSEQ || errno == EINVAL)) {
                *written++ = kReplacement;
                ++in;
                --inLeft;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            } else if (rc == static_cast<std::size_t>(-1)) {
                break;
            }
        }
        text.resize(static_cast<std::size_t>(written - text.data()));
        return text;
    }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

    iconv_t cd_;
};

} // namespace

std::vector<std::u16string> decodeAnsiLines(const std::vector<std::string_view>& lines)
{
    Cp932Decoder decoder;
    std::vector<std::u16string> texts;
    texts.reserve(lines.size());
    for (const std::string_view line : lines) texts.push_back(decoder.decode(line));
    return texts;
}

#endif

} // namespace zupel
