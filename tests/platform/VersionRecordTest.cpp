// Reads the version record and the icon back from this program, which carries
// platform/windows/zupel.rc as Zupel.exe does, the way Windows shows them.
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Doubles the buffer until the path fits. A truncated result returns the full buffer size, so
// length < size means the whole path arrived; a 300-character path fills 260, then fits in 520.
std::wstring ownPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

class VersionRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Zero means the program carries no version record, or it could not be read.
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
        ASSERT_NE(size, 0u) << "no version record, error " << GetLastError();
        record.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, record.data()));
    }

    // A value of the record, or nullptr where it has none.
    const void* value(const wchar_t* name, UINT& length)
    {
        void* data = nullptr;
        length = 0;
        // data points into record, so a returned value is valid only while record is unchanged.
        return VerQueryValueW(record.data(), name, &data, &length) ? data : nullptr;
    }

    std::wstring text(const std::wstring& name)
    {
        UINT length = 0;
        // 041104B0 is language 0x0411 with code page 0x04B0 = 1200, the pair the translation test
        // expects.
        const auto* chars = static_cast<const wchar_t*>(value((L"\\StringFileInfo\\041104B0\\" + name).c_str(), length));
        // The length counts the terminating null character.
        return chars && length > 0 ? std::wstring(chars, length - 1) : L"<missing>";
    }

    const std::wstring path = ownPath();
    std::vector<unsigned char> record;
};

TEST_F(VersionRecord, HoldsTheVersionAndNamesInJapanese)
{
    UINT length = 0;
    const auto* translation = static_cast<const WORD*>(value(L"\\VarFileInfo\\Translation", length));
    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(length, 2 * sizeof(WORD));
    EXPECT_EQ(translation[0], 0x0411); // Japanese
    EXPECT_EQ(translation[1], 1200);   // UTF-16

    EXPECT_EQ(text(L"FileVersion"), L"1.02");
    EXPECT_EQ(text(L"ProductVersion"), L"1.02");
    EXPECT_EQ(text(L"FileDescription"), L"タイピングゲーム");
    EXPECT_EQ(text(L"ProductName"), L"Zupel");
    EXPECT_EQ(text(L"InternalName"), L"Zupel");
    EXPECT_EQ(text(L"OriginalFilename"), L"Zupel.exe");
    EXPECT_EQ(text(L"CompanyName"), L"Zupel developers");
    EXPECT_EQ(text(L"LegalCopyright"), L"Copyright (C) Zupel developers");

    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value(L"\\", length));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // MAKELONG(2, 1) puts 1 in the high word and 2 in the low one, version 1.2, matching the
    // "1.02" strings.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(2, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(2, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
}

TEST_F(VersionRecord, HoldsTheIconOf32By32Pixels)
{
    // Index UINT(-1) returns the number of icons, which must be exactly one.
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(ExtractIconW(GetModuleHandleW(nullptr), path.c_str(), UINT(-1))), 1u);
    const HICON icon = ExtractIconW(GetModuleHandleW(nullptr), path.c_str(), 0);
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    // GetIconInfo creates both bitmaps for the caller, so they are deleted below along with the
    // icon.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    EXPECT_TRUE(GetObjectW(info.hbmColor, sizeof bitmap, &bitmap));
    EXPECT_EQ(bitmap.bmWidth, 32);
    EXPECT_EQ(bitmap.bmHeight, 32);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
}

} // namespace
