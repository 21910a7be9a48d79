#include "AnsiText.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <iconv.h>

namespace zupel {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// glibc's plain SHIFT_JIS lacks the NEC and IBM rows and maps 0x5C to the yen sign.
constexpr const char* kWordListEncoding = "CP932";
// UTF-16 in the machine's own byte order, so iconv writes straight into the text.
constexpr const char* kTextEncoding = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

class Cp932Decoder {
public:
    Cp932Decoder() : cd_(iconv_open(kTextEncoding, kWordListEncoding)) {}
    ~Cp932Decoder()
    {
        if (usable()) iconv_close(cd_);
    }
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    // False where the system has no CP932 converter: some ship the extra
    // code pages separately.
    bool usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Nothing if iconv fails for any reason but a bad byte.
    std::optional<std::u16string> decode(std::string_view bytes)
    {
        // Every CP932 character, one byte or two, is one UTF-16 unit, and so is each bad byte.
        std::u16string text(bytes.size(), u'\0');
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char16_t* written = text.data();
        while (inLeft > 0) {
            char* out = reinterpret_cast<char*>(written);
            std::size_t outLeft = static_cast<std::size_t>(text.data() + text.size() - written) * sizeof(char16_t);
            const std::size_t rc = iconv(cd_, &in, &inLeft, &out, &outLeft);
            written = reinterpret_cast<char16_t*>(out);
            if (rc != static_cast<std::size_t>(-1)) continue;
            if (errno != EILSEQ && errno != EINVAL) return std::nullopt;
            *written++ = kReplacement;
            ++in;
            --inLeft;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        text.resize(static_cast<std::size_t>(written - text.data()));
        return text;
    }

private:
    iconv_t cd_;
};

constexpr unsigned char kFirstNonAscii = 0x80;

bool isAscii(std::string_view bytes)
{
    return std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < kFirstNonAscii; });
}

} // namespace

std::optional<std::vector<std::u16string>> decodeAnsiLines(const std::vector<std::string_view>& lines)
{
    Cp932Decoder decoder;
    std::vector<std::u16string> texts;
    if (!decoder.usable()) {
        // Below 0x80 CP932 is ASCII, so such a list reads right without a
        // converter; any other byte cannot be read at all.
        if (!std::ranges::all_of(lines, isAscii)) return std::nullopt;
        for (const std::string_view line : lines) texts.emplace_back(line.begin(), line.end());
        return texts;
    }
    texts.reserve(lines.size());
    for (const std::string_view line : lines) {
        std::optional<std::u16string> text = decoder.decode(line);
        if (!text) return std::nullopt;
        texts.push_back(std::move(*text));
    }
    return texts;
}

} // namespace zupel
