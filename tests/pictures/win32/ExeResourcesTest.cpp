// The resources of tintara.exe as Windows sees them: the exe is opened as a data file
// and its resources are found, decoded and drawn by the system's own functions.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "TintaraVersion.h"
#include "app/ResourceIds.h"

namespace {

// Resolves "tintara.exe" against the current directory, so these tests expect to run where the exe
// lies; the string is cut at the length that GetFullPathNameW reports.
std::wstring ExePath() {
  wchar_t full[MAX_PATH];
  const DWORD length = GetFullPathNameW(L"tintara.exe", MAX_PATH, full, nullptr);
  return std::wstring(full, length);
}

#pragma pack(push, 2)
// One entry of an RT_GROUP_ICON resource, packed to 2 so that it takes 14 bytes as the entries in
// the resource do; id names the RT_ICON resource that holds the image itself.
struct GroupIconEntry {
  BYTE width;
  BYTE height;
  BYTE colorCount;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytesInRes;
  WORD id;
};
// Six bytes, and count entries follow directly after them.
struct GroupIconHeader {
  WORD reserved;
  WORD type;
  WORD count;
};
#pragma pack(pop)

// Each test opens the exe as a data file and image resource, so the system finds its resources
// without running any of its code; a failed open stops the test in SetUp, and TearDown frees only
// a module that opened.
class ExeResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExW(ExePath().c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << "cannot open tintara.exe, error " << GetLastError();
  }
  void TearDown() override {
    if (module_ != nullptr) FreeLibrary(module_);
  }

  // Copies the raw bytes of one resource; a missing resource gives an empty vector, which callers
  // treat like a too-short one.
  std::vector<BYTE> Resource(int id, LPCWSTR type) const {
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
    if (found == nullptr) return {};
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module_, found)));
    return std::vector<BYTE>(data, data + SizeofResource(module_, found));
  }

  // Returns no entries when the group is missing, shorter than its header, or shorter than count
  // entries; for example, a count of 23 needs 6 + 23 * 14 = 328 bytes.
  std::vector<GroupIconEntry> GroupEntries(int id) const {
    const std::vector<BYTE> group = Resource(id, RT_GROUP_ICON);
    std::vector<GroupIconEntry> entries;
    if (group.size() < sizeof(GroupIconHeader)) return entries;
    const auto* header = reinterpret_cast<const GroupIconHeader*>(group.data());
    const auto* first = reinterpret_cast<const GroupIconEntry*>(group.data() + sizeof(*header));
    if (group.size() < sizeof(*header) + header->count * sizeof(GroupIconEntry)) return entries;
    entries.assign(first, first + header->count);
    return entries;
  }

  HMODULE module_ = nullptr;
};

// Returning FALSE stops the enumeration, so only the first name it gives is kept.
BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR out) {
  *reinterpret_cast<LPWSTR*>(out) = name;
  return FALSE;
}

TEST_F(ExeResourcesTest, TheLogoIsTheFirstIconGroupAndSoTheProgramsIcon) {
  LPWSTR first = nullptr;
  EnumResourceNamesW(module_, RT_GROUP_ICON, TakeFirstName, reinterpret_cast<LONG_PTR>(&first));
  // A string name is a pointer that is valid only during the enumeration, so the name must be an
  // integer id before it is compared with kLogoIcon.
  ASSERT_TRUE(IS_INTRESOURCE(first));
  EXPECT_EQ(reinterpret_cast<ULONG_PTR>(first),
            static_cast<ULONG_PTR>(tintara::resources::kLogoIcon));
}

TEST_F(ExeResourcesTest, IconGroupsHoldTheirImages) {
  for (int id : {tintara::resources::kLogoIcon, tintara::resources::kWarningIcon}) {
    const auto entries = GroupEntries(id);
    // The logo and warning groups each hold 23 images.
    ASSERT_EQ(entries.size(), 23u) << id;
    int depths = 0;
    for (const GroupIconEntry& e : entries) {
      depths |= e.bitCount;  // 1, 4, 8 and 32 are distinct bits
      EXPECT_GT(e.bytesInRes, 40u);
      // Every entry's id must name an RT_ICON resource that exists.
      EXPECT_NE(FindResourceW(module_, MAKEINTRESOURCEW(e.id), RT_ICON), nullptr);
    }
    // The only result that equals 45 is one where each of 1, 4, 8 and 32 occurs and no other depth
    // does; a 24-bit image would add 16 and give 61.
    EXPECT_EQ(depths, 1 | 4 | 8 | 32) << id;
  }
  const auto details = GroupEntries(tintara::resources::kDetailsIcon);
  // The details group holds 10 images, and all of them are 32 bits deep.
  EXPECT_EQ(details.size(), 10u);
  for (const GroupIconEntry& e : details) EXPECT_EQ(e.bitCount, 32);
}

// Draws the logo at size x size as the system picks and decodes it, over white.
std::vector<COLORREF> DrawnLogo(HMODULE module, int size) {
  // The system picks the group's image for this size; a failed load returns an empty vector, and
  // the caller's size assertion reports that.
  HICON icon = static_cast<HICON>(LoadImageW(
      module, MAKEINTRESOURCEW(tintara::resources::kLogoIcon), IMAGE_ICON, size, size, 0));
  if (icon == nullptr) return {};
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
  // Pixels are read row by row, so the index of (x, y) is y * size + x; the old bitmap is put back
  // before the bitmap is deleted, because GDI will not delete a bitmap that a DC still selects.
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, size, size};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) pixels.push_back(GetPixel(dc, x, y));
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  DestroyIcon(icon);
  return pixels;
}

// At 32 pixels a bitmap image, from 64 up a PNG one: both decode to the same drawing.
TEST_F(ExeResourcesTest, TheLogoDrawsItsFourQuadrants) {
  for (int size : {32, 64, 256}) {
    SCOPED_TRACE(size);
    const std::vector<COLORREF> pixels = DrawnLogo(module_, size);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size * size));
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * size + x)]; };
    // Samples the centre of each quadrant, at 64 pixels (16,16), (48,16), (16,48) and (48,48), and
    // checks only which channel leads by a margin, not exact colours.
    const COLORREF pink = at(size / 4, size / 4);
    const COLORREF green = at(size * 3 / 4, size / 4);
    const COLORREF blue = at(size / 4, size * 3 / 4);
    const COLORREF yellow = at(size * 3 / 4, size * 3 / 4);
    EXPECT_GT(GetRValue(pink), GetGValue(pink) + 30);
    EXPECT_GT(GetGValue(green), GetRValue(green) + 20);
    EXPECT_GT(GetBValue(blue), GetRValue(blue) + 30);
    EXPECT_GT(GetRValue(yellow), GetBValue(yellow) + 50);
    EXPECT_GT(GetGValue(yellow), GetBValue(yellow) + 40);
    EXPECT_EQ(at(0, 0), RGB(255, 255, 255)) << "the rounded corner lets the ground through";
  }
}

// Every size of every icon loads through the system's own loader at its own size, the
// PNG images as well as the bitmaps.
TEST_F(ExeResourcesTest, EveryIconLoadsAtEverySize) {
  for (int id : {tintara::resources::kLogoIcon, tintara::resources::kDetailsIcon,
                 tintara::resources::kWarningIcon}) {
    for (int size : {16, 24, 32, 48, 64, 72, 80, 96, 128, 256}) {
      SCOPED_TRACE(::testing::Message() << "icon " << id << " at " << size);
      HICON icon =
          static_cast<HICON>(LoadImageW(module_, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
      ASSERT_NE(icon, nullptr);
      ICONINFO info{};
      // GetIconInfo creates copies of the colour and mask bitmaps, which the caller must delete,
      // as the last lines of the loop do.
      ASSERT_TRUE(GetIconInfo(icon, &info));
      BITMAP color{};
      // GetObjectW returns the number of bytes it filled, so a full BITMAP means hbmColor is a
      // real bitmap.
      EXPECT_EQ(GetObjectW(info.hbmColor, sizeof color, &color), static_cast<int>(sizeof color));
      EXPECT_EQ(color.bmWidth, size);
      EXPECT_EQ(color.bmHeight, size);
      if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
      if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
      DestroyIcon(icon);
    }
  }
}

TEST_F(ExeResourcesTest, PicturesLoadAsBitmapsOfTheirSizes) {
  // LR_CREATEDIBSECTION keeps the bitmap as it is stored rather than converting it to the
  // display's format, so its 8-bit depth can be checked and its bits read directly.
  HANDLE titleBar = LoadImageW(module_, MAKEINTRESOURCEW(tintara::resources::kTitleBarBitmap),
                               IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  ASSERT_NE(titleBar, nullptr);
  DIBSECTION dib{};
  ASSERT_EQ(GetObjectW(titleBar, sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
  EXPECT_EQ(dib.dsBm.bmWidth, 650);
  EXPECT_EQ(dib.dsBm.bmHeight, 60);
  EXPECT_EQ(dib.dsBm.bmBitsPixel, 8);
  {
    // The top row is light blue 0xFFD9BF, the bottom one white.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, titleBar);
    // A COLORREF is 0x00BBGGRR, so 0xFFD9BF is blue FF, green D9 and red BF.
    EXPECT_EQ(GetPixel(dc, 649, 0), static_cast<COLORREF>(0xFFD9BF));
    EXPECT_EQ(GetPixel(dc, 0, 59), static_cast<COLORREF>(0xFFFFFF));
    SelectObject(dc, previous);
    DeleteDC(dc);
  }
  DeleteObject(titleBar);

  HANDLE tile = LoadImageW(module_, MAKEINTRESOURCEW(tintara::resources::kTileBitmap), IMAGE_BITMAP,
                           0, 0, LR_CREATEDIBSECTION);
  ASSERT_NE(tile, nullptr);
  ASSERT_EQ(GetObjectW(tile, sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
  EXPECT_EQ(dib.dsBm.bmWidth, 200);
  EXPECT_EQ(dib.dsBm.bmHeight, 200);
  EXPECT_EQ(dib.dsBm.bmBitsPixel, 32);
  const auto* pixels = static_cast<const BYTE*>(dib.dsBm.bmBits);
  // Reads the rows bottom-up, so y maps to memory row 199 - y, and takes byte 3 of each 4-byte
  // pixel as alpha; alpha(0, 0) reads the last row in memory.
  const auto alpha = [&](int x, int y) {
    return pixels[static_cast<std::size_t>(199 - y) * dib.dsBm.bmWidthBytes +
                  static_cast<std::size_t>(x) * 4 + 3];
  };
  // The corners must be transparent and the centre opaque.
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(199, 199), 0);
  EXPECT_EQ(alpha(100, 100), 255);
  DeleteObject(tile);
}

TEST_F(ExeResourcesTest, ManifestAsksForCommonControlsSixAndNoElevation) {
  // The manifest is resource 1, searched as narrow text by substring, so spacing and attribute
  // order around these values do not matter.
  const std::vector<BYTE> bytes = Resource(1, RT_MANIFEST);
  const std::string manifest(bytes.begin(), bytes.end());
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
  EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
  EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
  // Each of these four ids must appear somewhere in the manifest text.
  for (const char* os :
       {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
    EXPECT_NE(manifest.find(os), std::string::npos) << os;
  }
}

// Looks only in the string table of this one block; a name that is absent or has an empty value
// gives an empty string, and the value is read up to its terminating null.
std::wstring VersionString(const std::vector<BYTE>& info, const wchar_t* name) {
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0) return {};
  return std::wstring(static_cast<const wchar_t*>(value));
}

TEST_F(ExeResourcesTest, VersionInformationNamesTheProgram) {
  const std::wstring path = ExePath();
  DWORD ignored = 0;
  // The second argument is only an out parameter, so its value is never used.
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // Querying the root "\\" yields the fixed block of numeric versions.
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // The project's version, as CMake wrote it out for the resource script.
  const DWORD versionMS = (TINTARA_VERSION_MAJOR << 16) | TINTARA_VERSION_MINOR;
  const DWORD versionLS = TINTARA_VERSION_PATCH << 16;
  // Major goes in the high word and minor in the low one, and patch in the high word of LS, whose
  // low word must be zero; for example, 1.2.3 gives 0x00010002 and 0x00030000.
  EXPECT_EQ(fixed->dwFileVersionMS, versionMS);
  EXPECT_EQ(fixed->dwFileVersionLS, versionLS);
  EXPECT_EQ(fixed->dwProductVersionMS, versionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, versionLS);
  EXPECT_EQ(VersionString(info, L"ProductName"), L"Tintara");
  EXPECT_EQ(VersionString(info, L"OriginalFilename"), L"tintara.exe");
  // Placing L"" next to the narrow macro text makes the whole concatenation a wide literal.
  EXPECT_EQ(VersionString(info, L"FileVersion"), L"" TINTARA_VERSION_TEXT);
  EXPECT_EQ(VersionString(info, L"ProductVersion"), L"" TINTARA_VERSION_TEXT);
  // These three strings are checked only for being present and non-empty.
  EXPECT_FALSE(VersionString(info, L"FileDescription").empty());
  EXPECT_FALSE(VersionString(info, L"CompanyName").empty());
  EXPECT_FALSE(VersionString(info, L"LegalCopyright").empty());
}

}  // namespace
