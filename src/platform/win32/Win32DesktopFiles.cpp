// The icon export on the real desktop: an icon's image read through GetIconInfo,
// GetObjectW and GetDIBits, and the files it is written to.
#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "platform/win32/GdiHandles.h"
#include "platform/win32/HandleCast.h"
#include "platform/win32/Win32Desktop.h"

namespace tintara {
namespace {

using win32::FromNative;
using win32::ToNative;

// Terminated and SystemErrorText copy text one unit at a time, which keeps every UTF-16 unit a
// single wchar_t unit only at this width.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 text is shared with the system as is");
// BitmapInfo is cast to BITMAPINFO, whose colour table must follow the header as packed 4-byte
// entries.
static_assert(sizeof(RGBQUAD) == sizeof(std::uint32_t), "a colour-table entry is 0x00RRGGBB");

// std::wstring always keeps a NUL after its last unit, so c_str() hands the system the terminated
// name a view cannot give; a NUL inside the view ends the name there.
std::wstring Terminated(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

// The system's own words for an error, as it gives them (ending in a full stop and a
// line end, as a rule).
std::u16string SystemErrorText(DWORD code) {
  wchar_t* text = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is the address of a pointer that the
  // system points at a block it allocates, hence the cast of &text and the LocalFree below;
  // language 0 lets the system pick the language.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string result;
  if (length != 0 && text != nullptr) {
    result.assign(text, text + length);
  } else {
    // A code the system has no text for still yields something to show: code N becomes "Error N".
    const std::string number = "Error " + std::to_string(code);
    result.assign(number.begin(), number.end());
  }
  // Freed even when no length came back, so no outcome leaks the block.
  if (text != nullptr) LocalFree(text);
  return result;
}

// DIB rows are padded to whole 32-bit words: width 13 at 4 bits is 52 bits, (52 + 31) / 32 = 2
// words, so 8 bytes per row.
std::size_t RowStride(LONG width, UINT bits) {
  return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
}

// A bitmap information header with room for the largest colour table or the masks.
struct BitmapInfo {
  BITMAPINFOHEADER header{};
  // 256 entries hold the largest table, the one for 8 bits; with BI_BITFIELDS GetDIBits puts the
  // three masks in the first entries.
  std::array<RGBQUAD, 256> colors{};
};

// Asks GetDIBits to convert the bitmap into the requested depth and compression; it succeeds only
// if every row was copied, and for depths of 8 or less it also fills info.colors.
bool ReadRows(HDC dc, HBITMAP bitmap, LONG width, LONG height, WORD bits, DWORD compression,
              BitmapInfo& info, std::vector<std::uint8_t>& rows) {
  info.header.biSize = sizeof info.header;
  info.header.biWidth = width;
  info.header.biHeight = height;  // rows from the bottom
  info.header.biPlanes = 1;
  info.header.biBitCount = bits;
  info.header.biCompression = compression;
  // The buffer is stride times height, zeroed: a 32 by 32 image at 32 bits takes 128 * 32 = 4096
  // bytes.
  rows.assign(RowStride(width, bits) * static_cast<std::size_t>(height), 0);
  // GetDIBits returns the number of rows copied, so a partial copy counts as failure.
  return GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), rows.data(),
                   reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) == height;
}

}  // namespace

// Reads the colour bitmap's description, validates size and depth, then copies its rows, its
// colour table where it has one, and the mask's rows at the same size.
std::optional<IconImage> Win32Desktop::ReadIconImage(IconHandle icon) {
  ICONINFO parts{};
  if (!GetIconInfo(ToNative<HICON>(icon), &parts)) return std::nullopt;
  // GetIconInfo hands out copies of both bitmaps; they are ours to delete.
  const win32::Bitmap color(parts.hbmColor);
  const win32::Bitmap mask(parts.hbmMask);
  // An icon without a colour bitmap (a monochrome icon leaves hbmColor null) is not exported; both
  // wrappers already exist, so whichever bitmap was handed out is still deleted.
  if (!color || !mask) return std::nullopt;

  DIBSECTION section{};
  // GetObjectW returns the size of a DIBSECTION for a DIB section and of a BITMAP for a
  // device-dependent bitmap; any other result is refused.
  const int described = GetObjectW(color.get(), sizeof section, &section);
  IconImage image;
  if (described == static_cast<int>(sizeof section)) {
    const BITMAPINFOHEADER& own = section.dsBmih;
    image.sectionHeader = DibSectionHeader{
        own.biWidth,       own.biHeight,      own.biPlanes,        own.biBitCount,
        own.biCompression, own.biSizeImage,   own.biXPelsPerMeter, own.biYPelsPerMeter,
        own.biClrUsed,     own.biClrImportant};
    image.bitFieldMasks = {section.dsBitfields[0], section.dsBitfields[1], section.dsBitfields[2]};
  } else if (described != static_cast<int>(sizeof(BITMAP))) {
    return std::nullopt;
  }
  // dsBm opens the DIBSECTION, so it is filled in either case.
  const BITMAP& bits = section.dsBm;
  if (bits.bmWidth <= 0 || bits.bmHeight <= 0) return std::nullopt;
  // An icon file cannot describe a larger image, and any program can hand out one of
  // any size: nothing is read of it, so a foreign giant never costs its rows twice.
  if (bits.bmWidth > IconImage::kMaxSide || bits.bmHeight > IconImage::kMaxSide) {
    return std::nullopt;
  }
  image.width = bits.bmWidth;
  image.height = bits.bmHeight;
  // Depth is bits per plane times planes: one plane of 32 bits gives 32.
  image.bitsPerPixel = static_cast<std::uint16_t>(bits.bmBitsPixel * bits.bmPlanes);
  const WORD depth = image.bitsPerPixel;
  if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32) {
    return std::nullopt;
  }

  const win32::MemoryDC dc;
  if (!dc) return std::nullopt;
  // A DIB section keeps its own compression, so a BI_BITFIELDS image is read back with its masks;
  // a plain bitmap is read as BI_RGB.
  const DWORD compression =
      image.sectionHeader ? image.sectionHeader->compression : static_cast<DWORD>(BI_RGB);
  BitmapInfo colorInfo;
  if (!ReadRows(dc.get(), color.get(), image.width, image.height, depth, compression, colorInfo,
                image.colorRows)) {
    return std::nullopt;
  }
  if (depth <= 8) {
    const std::uint32_t used = image.sectionHeader ? image.sectionHeader->clrUsed : 0;
    // clrUsed narrows the table only when it is below the full count: 8 bits with clrUsed 16 gives
    // 16 entries, and clrUsed 0 gives 256.
    const std::uint32_t entries = used != 0 && used < (1u << depth) ? used : 1u << depth;
    for (std::uint32_t i = 0; i < entries; ++i) {
      const RGBQUAD& entry = colorInfo.colors[i];
      // Each entry is packed as 0x00RRGGBB, e.g. red 0x12, green 0x34, blue 0x56 becomes
      // 0x00123456.
      image.colorTable.push_back((static_cast<std::uint32_t>(entry.rgbRed) << 16) |
                                 (static_cast<std::uint32_t>(entry.rgbGreen) << 8) | entry.rgbBlue);
    }
  }
  BitmapInfo maskInfo;
  // The mask is read as one bit per pixel at the colour image's size: 32 pixels wide makes 4 bytes
  // per row.
  if (!ReadRows(dc.get(), mask.get(), image.width, image.height, 1, BI_RGB, maskInfo,
                image.maskRows)) {
    return std::nullopt;
  }
  return image;
}

std::u16string Win32Desktop::FullPathName(std::u16string_view path) {
  const std::wstring name = Terminated(path);
  // The first call reports the room needed, NUL included; on failure the caller gets the path back
  // unchanged.
  const DWORD needed = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return std::u16string(path);
  std::vector<wchar_t> buffer(needed);
  const DWORD length = GetFullPathNameW(name.c_str(), needed, buffer.data(), nullptr);
  // A result that no longer fits the buffer also falls back to the given path.
  if (length == 0 || length >= needed) return std::u16string(path);
  return std::u16string(buffer.data(), buffer.data() + length);
}

NewFile Win32Desktop::CreateNewFile(std::u16string_view path) {
  // CREATE_NEW fails instead of overwriting an existing file, and share mode 0 keeps other openers
  // out while it is written.
  const HANDLE file = CreateFileW(Terminated(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // Both error codes count as "already exists", so the caller can tell a taken name from other
    // failures.
    return {0, error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS, SystemErrorText(error)};
  }
  return {FromNative(file), false, {}};
}

std::size_t Win32Desktop::WriteFileBytes(FileHandle file, const std::uint8_t* data,
                                         std::size_t size) {
  std::size_t written = 0;
  while (written < size) {
    // Each write is at most 1 GiB so the count fits a DWORD: 3 GiB goes out in three writes.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - written, 1u << 30));
    DWORD done = 0;
    // A write that moves no bytes ends the loop, and the caller gets the shorter count instead of
    // a loop that never ends.
    if (!WriteFile(ToNative<HANDLE>(file), data + written, chunk, &done, nullptr) || done == 0) {
      break;
    }
    written += done;
  }
  return written;
}

bool Win32Desktop::CloseWrittenFile(FileHandle file) {
  // Flushing runs before closing, and the handle is closed even when the flush fails.
  const bool flushed = FlushFileBuffers(ToNative<HANDLE>(file)) != FALSE;
  const bool closed = CloseHandle(ToNative<HANDLE>(file)) != FALSE;
  return flushed && closed;
}

void Win32Desktop::AbandonFile(FileHandle file) {
  // The file is only closed, not deleted; RemoveFile does that.
  CloseHandle(ToNative<HANDLE>(file));
}

FileOutcome Win32Desktop::MoveFileReplacing(std::u16string_view from, std::u16string_view to) {
  // REPLACE_EXISTING overwrites the target, and WRITE_THROUGH returns only after the move has been
  // flushed to disk.
  if (MoveFileExW(Terminated(from).c_str(), Terminated(to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return {true, {}};
  }
  return {false, SystemErrorText(GetLastError())};
}

bool Win32Desktop::RemoveFile(std::u16string_view path) {
  return DeleteFileW(Terminated(path).c_str()) != FALSE;
}

}  // namespace tintara
