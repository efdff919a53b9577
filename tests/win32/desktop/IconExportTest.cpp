// The icon export on the real desktop: an icon's image read through GetIconInfo,
// GetObjectW and GetDIBits, made into a file, written next to its target and moved
// over it, and the file read back by the system's own reader (LoadImageW) giving the
// same pixels.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestIcons.h"
#include "engine/FileReplacing.h"
#include "engine/IconFile.h"
#include "platform/PlatformError.h"
#include "platform/win32/Win32Desktop.h"

namespace tintara::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// An icon as the system draws it: its colour pixels (0xAARRGGBB, top row first, as a
// 32-bit reading gives them) and its mask (1 = transparent).
struct IconPixels {
  // Filled by PixelsOf: the size comes from the colour bitmap, and each vector holds width *
  // height entries in row order, so `pixels[y * width + x]` is the pixel at (x, y). The defaulted
  // == compares the size and both vectors member by member.
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> color;
  std::vector<std::uint32_t> mask;
  friend bool operator==(const IconPixels&, const IconPixels&) = default;
};

// A negative biHeight asks GetDIBits for a top-down copy, so row 0 of the result is the top row.
// Rows of 32 bits need no padding, so a 16 x 16 bitmap fills exactly 256 words.
std::vector<std::uint32_t> Read32(HDC dc, HBITMAP bitmap, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  return pixels;
}

// GetIconInfo hands back bitmaps that belong to the caller, so both are deleted here. The mask is
// read at the colour bitmap's size. If GetIconInfo fails, the result has size 0 and no pixels.
IconPixels PixelsOf(HICON icon) {
  IconPixels pixels;
  ICONINFO parts{};
  if (!GetIconInfo(icon, &parts)) return pixels;
  BITMAP described{};
  GetObjectW(parts.hbmColor, sizeof described, &described);
  pixels.width = described.bmWidth;
  pixels.height = described.bmHeight;
  HDC dc = CreateCompatibleDC(nullptr);
  pixels.color = Read32(dc, parts.hbmColor, pixels.width, pixels.height);
  pixels.mask = Read32(dc, parts.hbmMask, pixels.width, pixels.height);
  // Read at 32 bits, a set mask bit comes back white (0xFFFFFF) and a clear one black. The alpha
  // byte is masked off, so each entry becomes 1 for transparent and 0 for opaque.
  for (std::uint32_t& bit : pixels.mask) bit = (bit & 0xFFFFFF) != 0 ? 1 : 0;
  DeleteDC(dc);
  DeleteObject(parts.hbmColor);
  DeleteObject(parts.hbmMask);
  return pixels;
}

// A 4-bit icon from a palettised section: index (x + y) % 16, mask on the diagonal.
OwnedIcon MakeFourBitIcon(int size) {
  // A header followed directly by a 16-entry colour table, laid out the way BITMAPINFO expects for
  // a 4-bit section.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[16];
  } info{};
  info.header.biSize = sizeof info.header;
  info.header.biWidth = size;
  info.header.biHeight = -size;
  info.header.biPlanes = 1;
  info.header.biBitCount = 4;
  info.header.biCompression = BI_RGB;
  // RGBQUAD order is blue, green, red, reserved. Entry 15, for example, is blue 240, green 135,
  // red 75, so the 16 entries are all distinct.
  for (int i = 0; i < 16; ++i) {
    info.colors[i] = {static_cast<BYTE>(i * 16), static_cast<BYTE>(255 - i * 8),
                      static_cast<BYTE>(i * 5), 0};
  }
  void* bits = nullptr;
  HBITMAP color = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                   &bits, nullptr, 0);
  // DIB rows are padded to whole 32-bit words. For size 32 a row needs 128 bits, so (128 + 31) /
  // 32 * 4 = 16 bytes; for size 5 it needs 20 bits, which rounds up to 4 bytes.
  const int stride = (size * 4 + 31) / 32 * 4;
  auto* rows = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int index = (x + y) % 16;
      // Two pixels share a byte, with the even x in the high nibble. For example, (x 3, y 0) has
      // index 3 and lands in the low nibble of byte 1.
      rows[y * stride + x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
    }
  }
  // CreateBitmap needs each monochrome row aligned to 16 bits, so a row takes (size + 15) / 16 * 2
  // bytes. For size 32 that is 4 bytes per row and 128 bytes in all.
  std::vector<std::uint8_t> maskBits((size + 15) / 16 * 2 * size, 0);
  for (int y = 0; y < size; ++y) {
    // Pixel (y, y) is bit 0x80 >> (y % 8) of byte y / 8 in row y, most significant bit first. The
    // diagonal is therefore transparent.
    maskBits[y * ((size + 15) / 16 * 2) + y / 8] |= static_cast<std::uint8_t>(0x80 >> (y % 8));
  }
  HBITMAP mask = CreateBitmap(size, size, 1, 1, maskBits.data());
  // fIcon TRUE with hotspot (0, 0). The system copies both bitmaps into the icon, which is why
  // they can be deleted right after.
  ICONINFO parts{TRUE, 0, 0, mask, color};
  HICON icon = CreateIconIndirect(&parts);
  DeleteObject(color);
  DeleteObject(mask);
  return OwnedIcon(icon);
}

// Each test gets its own folder under the temp path, created before the test and removed with
// everything in it afterwards. Errors during removal are swallowed so the destructor never throws.
class Win32IconExport : public ::testing::Test {
 protected:
  Win32IconExport() {
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, temp);
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder_ = fs::path(temp) / (L"tintara-export-" + std::to_wstring(GetCurrentProcessId()));
    fs::create_directories(folder_);
  }
  ~Win32IconExport() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // On Windows wchar_t holds UTF-16 units, so copying them one by one into a u16string keeps the
  // path unchanged.
  std::u16string Target(const wchar_t* name) const {
    const std::wstring path = (folder_ / name).wstring();
    return std::u16string(path.begin(), path.end());
  }

  // Reads the icon, writes its file to `name` and loads that file back.
  IconPixels ExportAndLoad(HICON icon, const wchar_t* name, Bytes* file = nullptr) {
    // The HICON travels to the platform layer as an integer handle through uintptr_t.
    const std::optional<IconImage> image =
        desktop_.ReadIconImage(static_cast<IconHandle>(reinterpret_cast<std::uintptr_t>(icon)));
    EXPECT_TRUE(image.has_value());
    // Returning an empty IconPixels after the failed expectation keeps the test from dereferencing
    // a missing value.
    if (!image) return {};
    const std::optional<Bytes> bytes = BuildIconFile(*image);
    EXPECT_TRUE(bytes.has_value());
    if (!bytes) return {};
    WriteFileReplacing(desktop_, Target(name), *bytes);
    // Hands the exact bytes written to the caller, which checks the file's layout.
    if (file != nullptr) *file = *bytes;
    const std::wstring path = (folder_ / name).wstring();
    // With a size of 0 x 0 and no LR_DEFAULTSIZE, LoadImageW uses the image's own size, so the
    // loaded icon can be compared pixel for pixel with the source.
    const OwnedIcon loaded(
        static_cast<HICON>(LoadImageW(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));
    EXPECT_NE(loaded.get(), nullptr) << "the system did not accept the file";
    return loaded.get() != nullptr ? PixelsOf(loaded.get()) : IconPixels{};
  }

  Win32Desktop desktop_;
  fs::path folder_;
};

TEST_F(Win32IconExport, ThirtyTwoBitAndMaskedIconsComeBackPixelForPixel) {
  std::vector<std::uint32_t> argb(16 * 16);
  std::vector<std::uint8_t> andMask(16 * 16);
  for (std::size_t i = 0; i < argb.size(); ++i) {
    // Every pixel gets a different alpha and colour. Pixel 1, for example, is alpha 37 with colour
    // 0x010307, and pixel 0 is fully transparent black. Every fifth pixel is also masked.
    argb[i] = (static_cast<std::uint32_t>((i * 37) & 0xFF) << 24) | ((i * 0x010307) & 0xFFFFFF);
    andMask[i] = i % 5 == 0 ? 1 : 0;
  }
  const OwnedIcon alpha = MakeAlphaIcon(16, 16, argb, andMask);
  Bytes file;
  EXPECT_EQ(ExportAndLoad(alpha.get(), L"alpha.ico", &file), PixelsOf(alpha.get()));
  // 6-byte header + 16-byte directory entry + 40-byte BITMAPINFOHEADER + 1024 bytes of 32-bit
  // colour + 16 mask rows of 4 bytes each = 1150.
  ASSERT_EQ(file.size(), 1150u);
  // Among these bytes, width and height are 16. The image size 0x468 = 1128 is 1150 minus 22, and
  // the offset 0x16 = 22 places the image right after the header and the single entry.
  EXPECT_EQ(Bytes(file.begin() + 6, file.begin() + 22),
            (Bytes{0x10, 0x10, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x68, 0x04, 0x00, 0x00, 0x16,
                   0x00, 0x00, 0x00}));

  std::vector<std::uint32_t> rgb(48 * 48);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = (i * 0x030507) & 0xFFFFFF;
  // No alpha and an all-zero mask, so the icon is opaque everywhere and goes through the masked
  // path.
  const OwnedIcon masked = MakeMaskedIcon(48, 48, rgb, std::vector<std::uint8_t>(48 * 48, 0));
  EXPECT_EQ(ExportAndLoad(masked.get(), L"masked.ico", &file), PixelsOf(masked.get()));
  // The directory entry's width and height bytes.
  EXPECT_EQ(file[6], 48);
  EXPECT_EQ(file[7], 48);
}

TEST_F(Win32IconExport, APalettisedIconAndTheDefaultApplicationIconExportAsRealIcons) {
  const OwnedIcon four = MakeFourBitIcon(32);
  const std::optional<IconImage> read =
      desktop_.ReadIconImage(static_cast<IconHandle>(reinterpret_cast<std::uintptr_t>(four.get())));
  ASSERT_TRUE(read.has_value());
  // Records the depth at which the 4-bit icon was read, without asserting any particular value.
  RecordProperty("four_bit_icon_read_at_depth", read->bitsPerPixel);
  EXPECT_EQ(ExportAndLoad(four.get(), L"four.ico"), PixelsOf(four.get()));

  // The shared icon is an icon like any other: a real file, not six zero bytes.
  const HICON shared = LoadIconW(nullptr, IDI_APPLICATION);
  Bytes file;
  // An icon from LoadIconW is shared and is not destroyed by the caller, which is why it is not
  // wrapped in OwnedIcon.
  const IconPixels back = ExportAndLoad(shared, L"application.ico", &file);
  EXPECT_GT(file.size(), 6u);
  EXPECT_EQ(back, PixelsOf(shared));
}

TEST_F(Win32IconExport, IconsWithoutAColourImageOrAlreadyDestroyedCannotBeRead) {
  // A monochrome icon has no colour bitmap to read.
  const OwnedIcon mono = MakeMonochromeIcon(2, 2, {0, 0, 1, 1}, {0, 1, 0, 1});
  EXPECT_FALSE(desktop_.ReadIconImage(mono.handle()).has_value());
  OwnedIcon gone = MakeSolidAlphaIcon(16, 16, 0xFF00FF00);
  const IconHandle handle = gone.handle();
  // After Destroy, `handle` names an icon that no longer exists.
  gone.Destroy();
  EXPECT_FALSE(desktop_.ReadIconImage(handle).has_value());
}

TEST_F(Win32IconExport, IconsLargerThanAnIconFileCanHoldAreRefusedBeforeAnyRowIsRead) {
  // Any program can hand out such an icon; reading its rows would cost them twice.
  for (const auto& [width, height] :
       {std::pair{16384, 64}, std::pair{64, 4096}, std::pair{257, 257}}) {
    // 16384 and 4096 exceed the limit in one dimension; 257 exceeds it by one.
    const std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width) * height, 0x336699);
    const OwnedIcon big = MakeMaskedIcon(width, height, rgb, std::vector<std::uint8_t>(rgb.size()));
    ASSERT_NE(big.get(), nullptr);
    EXPECT_FALSE(desktop_.ReadIconImage(big.handle()).has_value()) << width << " x " << height;
  }
  const std::vector<std::uint32_t> rgb(256 * 256, 0x336699);
  const OwnedIcon largest = MakeMaskedIcon(256, 256, rgb, std::vector<std::uint8_t>(rgb.size()));
  const std::optional<IconImage> image = desktop_.ReadIconImage(largest.handle());
  ASSERT_TRUE(image.has_value());
  // A directory entry stores a size of 256 as 0. If building fails, the empty bytes make at(6)
  // throw, which fails the test.
  EXPECT_EQ(BuildIconFile(*image).value_or(Bytes{}).at(6), 0u);
}

TEST_F(Win32IconExport, TheFileReplacesAnEarlierOneAndAMissingFolderIsReportedWithItsReason) {
  { std::ofstream(folder_ / L"logo.ico", std::ios::binary) << "earlier"; }
  WriteFileReplacing(desktop_, Target(L"logo.ico"), Bytes(1150, 0x5A));
  std::ifstream in(folder_ / L"logo.ico", std::ios::binary);
  const Bytes written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written, Bytes(1150, 0x5A));

  // The parent folder does not exist, so the file cannot be created.
  const std::u16string missing = Target(L"no such folder\\logo.ico");
  std::string message;
  try {
    WriteFileReplacing(desktop_, missing, Bytes(10, 1));
  } catch (const PlatformError& error) {
    message = error.what();
  }
  // The UTF-16 path is narrowed unit by unit to build the expected prefix.
  const std::string path(missing.begin(), missing.end());
  const std::string prefix = "Cannot create file \"" + path + "\". ";
  // rfind with position 0 tests whether the message starts with the prefix. If nothing was thrown,
  // the message is empty and this fails.
  ASSERT_EQ(message.rfind(prefix, 0), 0u) << message;
  const std::string reason = message.substr(prefix.size());
  // The system's words, without the full stop and line end they come with.
  ASSERT_FALSE(reason.empty());
  // The reason must not end in a full stop, carriage return, line feed or space.
  EXPECT_EQ(std::string(".\r\n ").find(reason.back()), std::string::npos) << reason;
  // Nothing but the file written is left in the folder.
  std::vector<std::wstring> names;
  // Neither the successful write nor the failed one may leave another file behind.
  for (const auto& entry : fs::directory_iterator(folder_))
    names.push_back(entry.path().filename());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"logo.ico"}));
}

}  // namespace
}  // namespace tintara::test
