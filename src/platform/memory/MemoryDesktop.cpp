#include "platform/memory/MemoryDesktop.h"

#include <algorithm>

#include "platform/PlatformError.h"
#include "platform/memory/ProfileText.h"

namespace tintara {
namespace {

// The byte at bit `shift`; for example, Channel(color, 16) is the blue byte of a 0x00BBGGRR
// colour.
std::uint8_t Channel(std::uint32_t value, int shift) {
  return static_cast<std::uint8_t>((value >> shift) & 0xFFu);
}

// Packs the channels as 0x00BBGGRR, red in the low byte, the TColor layout that SystemColor and
// the bitmaps use.
TColor FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

// A rounded alpha blend: alpha 255 gives src and alpha 0 gives dst. For example, src 200, dst 100
// and alpha 128 give (25600 + 12700 + 127) / 255 = 150.
std::uint8_t Blend(std::uint8_t src, std::uint8_t dst, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((src * alpha + dst * (255 - alpha) + 127) / 255);
}

}  // namespace

// Stores pixels as 0xAARRGGBB, so red and blue swap places relative to TColor: red 0x000000FF with
// alpha 0xFF becomes 0xFFFF0000.
MemoryIcon MemoryIcon::Solid(std::int32_t width, std::int32_t height, TColor color,
                             std::uint8_t alpha) {
  MemoryIcon icon;
  icon.kind = Kind::Alpha32;
  icon.width = width;
  icon.height = height;
  const std::uint32_t argb = (static_cast<std::uint32_t>(alpha) << 24) |
                             (static_cast<std::uint32_t>(Channel(color, 0)) << 16) |
                             (static_cast<std::uint32_t>(Channel(color, 8)) << 8) |
                             Channel(color, 16);
  icon.pixels.assign(static_cast<std::size_t>(width * height), argb);
  if (alpha == 0) {
    // Stored the way icon editors store a fully transparent image: black colour under
    // a set mask, which is what is drawn when the alpha channel is empty.
    icon.pixels.assign(icon.pixels.size(), 0);
    icon.andMask.assign(icon.pixels.size(), 1);
  }
  return icon;
}

MemoryIcon MemoryIcon::MaskedSolid(std::int32_t width, std::int32_t height, TColor color,
                                   bool transparent) {
  // Starts from an opaque solid, then clears every alpha byte so that DrawIcon draws the image
  // through its AND mask. Each mask bit is set from `transparent`.
  MemoryIcon icon = Solid(width, height, color, 0xFF);
  icon.kind = Kind::Masked;
  for (auto& p : icon.pixels) p &= 0x00FFFFFFu;
  icon.andMask.assign(icon.pixels.size(), transparent ? 1 : 0);
  return icon;
}

// One byte per pixel in each mask: andBit set means transparent, and xorBit picks white or
// inversion in DrawIcon.
MemoryIcon MemoryIcon::MonochromeSolid(std::int32_t width, std::int32_t height, bool andBit,
                                       bool xorBit) {
  MemoryIcon icon;
  icon.kind = Kind::Monochrome;
  icon.width = width;
  icon.height = height;
  icon.andMask.assign(static_cast<std::size_t>(width * height), andBit ? 1 : 0);
  icon.xorMask.assign(icon.andMask.size(), xorBit ? 1 : 0);
  return icon;
}

// AddWindowWithHandle replaces any window already stored under the handle it is given.
WindowHandle MemoryDesktop::AddWindow(MemoryWindow window) {
  const WindowHandle handle = nextWindow_;
  nextWindow_ += 0x10;
  return AddWindowWithHandle(handle, std::move(window));
}

WindowHandle MemoryDesktop::AddWindowWithHandle(WindowHandle handle, MemoryWindow window) {
  windows[handle] = std::move(window);
  return handle;
}

IconHandle MemoryDesktop::AddIcon(MemoryIcon icon) {
  const IconHandle handle = nextIcon_;
  nextIcon_ += 0x10;
  icons[handle] = std::move(icon);
  return handle;
}

// The call is logged even when it is made to fail. beforeCall runs before the failing check, so a
// hook can mark this very call as failing.
bool MemoryDesktop::Enter(std::string_view operation) {
  calls.emplace_back(operation);
  if (beforeCall) beforeCall(operation);
  return failing.count(std::string(operation)) != 0;
}

const MemoryWindow* MemoryDesktop::FindWindow(WindowHandle window) const {
  const auto it = windows.find(window);
  return it == windows.end() ? nullptr : &it->second;
}

const MemoryIcon* MemoryDesktop::FindIcon(IconHandle icon) const {
  const auto it = icons.find(icon);
  return it == icons.end() ? nullptr : &it->second;
}

WindowHandle MemoryDesktop::ForegroundWindow() {
  if (Enter("ForegroundWindow")) return 0;
  return foreground;
}

IconHandle MemoryDesktop::ClassIcon(WindowHandle window, ClassIconKind kind) {
  // The call is logged under its kind-specific name, but either that name or a plain "ClassIcon"
  // entry in failing makes it fail.
  const bool fail = Enter(kind == ClassIconKind::Small ? "ClassIcon(small)" : "ClassIcon(big)") ||
                    failing.count("ClassIcon") != 0;
  const MemoryWindow* w = FindWindow(window);
  if (fail || w == nullptr) return 0;
  return kind == ClassIconKind::Small ? w->classSmallIcon : w->classBigIcon;
}

IconHandle MemoryDesktop::WindowIcon(WindowHandle window, WindowIconKind kind) {
  // Kind values 0..2 index both kNames and ownIcons.
  const auto index = static_cast<std::size_t>(kind);
  static constexpr const char* kNames[] = {"WindowIcon(0)", "WindowIcon(1)", "WindowIcon(2)"};
  const bool fail = Enter(kNames[index]) || failing.count("WindowIcon") != 0;
  const MemoryWindow* w = FindWindow(window);
  // A hung window answers as having no icon, as the bounded real query does.
  if (fail || w == nullptr || w->hung) return 0;
  return w->ownIcons[index];
}

int MemoryDesktop::ReadClassName(WindowHandle window, char16_t* buffer, int capacity) {
  const MemoryWindow* w = Enter("ReadClassName") ? nullptr : FindWindow(window);
  // When capacity <= 0, the buffer is left untouched. Otherwise at most capacity - 1 units are
  // copied: "Edit" with capacity 3 gives "Ed" and returns 2.
  if (w == nullptr || capacity <= 0) return 0;
  const int copied = static_cast<int>(
      std::min<std::size_t>(w->className.size(), static_cast<std::size_t>(capacity - 1)));
  std::copy_n(w->className.data(), copied, buffer);
  buffer[copied] = u'\0';
  return copied;
}

std::optional<IconSize> MemoryDesktop::MeasureIcon(IconHandle icon) {
  const MemoryIcon* i = Enter("MeasureIcon") ? nullptr : FindIcon(icon);
  if (i == nullptr || !i->measurable || i->kind == MemoryIcon::Kind::Monochrome) {
    return std::nullopt;
  }
  // negativeHeight makes the icon report its height negated.
  return IconSize{i->width, i->negativeHeight ? -i->height : i->height};
}

bool MemoryDesktop::DrawIconOnWhite(IconHandle icon, TColor textColor, RenderedIconBitmap& bitmap) {
  return DrawIcon("DrawIconOnWhite", icon, textColor, bitmap, false);
}

bool MemoryDesktop::DrawIconScaledOnWhite(IconHandle icon, TColor textColor,
                                          RenderedIconBitmap& bitmap) {
  return DrawIcon("DrawIconScaledOnWhite", icon, textColor, bitmap, true);
}

bool MemoryDesktop::DrawIcon(std::string_view operation, IconHandle icon, TColor textColor,
                             RenderedIconBitmap& bitmap, bool scaled) {
  // This check comes before Enter, so a surface failure throws without logging the drawing
  // operation.
  if (failing.count("CreateSurface") != 0) throw PlatformError("Out of system resources");
  const MemoryIcon* i = Enter(operation) ? nullptr : FindIcon(icon);
  if (i == nullptr || !i->drawable) return false;
  // Unscaled drawing covers the overlap of icon and bitmap. Scaled drawing fills the bitmap, and
  // source() picks the nearest-lower icon pixel: on a 48-pixel bitmap from a 32-pixel icon, x 47
  // reads 47 * 32 / 48 = 31.
  const std::int32_t w = scaled ? bitmap.Width() : std::min(i->width, bitmap.Width());
  const std::int32_t h = scaled ? bitmap.Height() : std::min(i->height, bitmap.Height());
  const auto source = [&](std::int32_t at, std::int32_t iconSide, std::int32_t bitmapSide) {
    return scaled ? static_cast<std::int32_t>(std::int64_t{at} * iconSide / bitmapSide) : at;
  };
  // A 32-bit image whose alpha channel is empty everywhere is drawn through its mask,
  // as the platform does; a missing mask counts as opaque.
  MemoryIcon::Kind kind = i->kind;
  if (kind == MemoryIcon::Kind::Alpha32 &&
      std::all_of(i->pixels.begin(), i->pixels.end(),
                  [](std::uint32_t p) { return p >> 24 == 0; })) {
    kind = MemoryIcon::Kind::Masked;
  }
  for (std::int32_t y = 0; y < h; ++y) {
    for (std::int32_t x = 0; x < w; ++x) {
      // Pixel arrays are row-major with the top row first.
      const auto k =
          static_cast<std::size_t>(source(y, i->height, h) * i->width + source(x, i->width, w));
      const TColor below = bitmap.PixelColor(x, y);
      TColor out = below;
      switch (kind) {
        case MemoryIcon::Kind::Alpha32: {
          const std::uint32_t p = i->pixels[k];
          const std::uint8_t a = Channel(p, 24);
          // ARGB red sits at bit 16 while the bitmap keeps red in its low byte, so channels are
          // paired across the two layouts.
          out = FromRgb(Blend(Channel(p, 16), Channel(below, 0), a),
                        Blend(Channel(p, 8), Channel(below, 8), a),
                        Blend(Channel(p, 0), Channel(below, 16), a));
          break;
        }
        case MemoryIcon::Kind::Masked: {
          const std::uint32_t p = i->pixels[k];
          const TColor color = FromRgb(Channel(p, 16), Channel(p, 8), Channel(p, 0));
          // A missing or short mask counts as opaque, which yields the colour itself. A set bit
          // XORs the colour onto what lies below, so Solid's transparent form (black under a set
          // mask) leaves the bitmap unchanged.
          const bool transparent = k < i->andMask.size() && i->andMask[k] != 0;
          out = ((transparent ? below : 0u) ^ color) & 0xFFFFFFu;
          break;
        }
        case MemoryIcon::Kind::Monochrome: {
          // Opaque bits take the text colour (XOR 0) or the white background (XOR 1);
          // transparent bits keep or invert what lies below.
          const bool xorBit = i->xorMask[k] != 0;
          if (i->andMask[k] == 0) {
            out = xorBit ? 0xFFFFFFu : textColor;
          } else {
            out = xorBit ? (~below & 0xFFFFFFu) : below;
          }
          break;
        }
      }
      bitmap.SetPixel(x, y, out);
    }
  }
  return true;
}

int MemoryDesktop::IconHeightMetric() {
  if (Enter("IconHeightMetric")) return 0;
  return iconHeightMetric;
}

TColor MemoryDesktop::SystemColor(int index) {
  if (Enter("SystemColor")) return 0;
  const auto it = systemColors.find(index);
  // Both an unknown index and a failing call read as 0, black.
  return it == systemColors.end() ? 0 : it->second;
}

ModuleHandle MemoryDesktop::LoadColorizationLibrary() {
  if (Enter("LoadColorizationLibrary") || !library.present) return 0;
  // loads and releases count successful loads and releases of the library's handle, so tests can
  // check that the two pair up.
  ++library.loads;
  return kLibraryHandle;
}

EntryPoint MemoryDesktop::FindEntryByName(ModuleHandle module, const char* name) {
  // Logged as "FindEntry(<name>)". Only the composition query's name resolves, and only while the
  // library offers it.
  if (Enter(std::string("FindEntry(") + name + ")") || module != kLibraryHandle) return 0;
  if (std::string_view(name) == "DwmIsCompositionEnabled" && library.hasCompositionQuery) {
    return kCompositionEntry;
  }
  return 0;
}

EntryPoint MemoryDesktop::FindEntryByOrdinal(ModuleHandle module, std::uint16_t ordinal) {
  // Logged as "FindEntry(#<ordinal>)", for example "FindEntry(#127)" for the read entry.
  if (Enter("FindEntry(#" + std::to_string(ordinal) + ")") || module != kLibraryHandle) return 0;
  if (ordinal == 127 && library.hasRead) return kReadEntry;
  if (ordinal == 131 && library.hasWrite) return kWriteEntry;
  return 0;
}

void MemoryDesktop::ReleaseLibrary(ModuleHandle module) {
  Enter("ReleaseLibrary");
  // Always logged, but counted only for the library's own handle.
  if (module == kLibraryHandle) ++library.releases;
}

HResult MemoryDesktop::CallCompositionQuery(EntryPoint entry, std::int32_t& enabled) {
  if (Enter("CompositionQuery") || entry != kCompositionEntry) return -1;
  // A wrong entry or a failing call gives -1. The flag is written only when the configured result
  // is 0.
  if (library.compositionResult == 0) enabled = library.compositionFlag;
  return library.compositionResult;
}

HResult MemoryDesktop::CallColorizationRead(EntryPoint entry, ColorizationParams& params) {
  if (Enter("ColorizationRead") || entry != kReadEntry) return -1;
  // Any non-negative result copies the record, and negative ones leave params as they were.
  if (library.readResult >= 0) params = library.record;
  return library.readResult;
}

HResult MemoryDesktop::CallColorizationWrite(EntryPoint entry, ColorizationParams& params,
                                             std::uint32_t /*unknown*/) {
  // A write into a resolved entry always succeeds. It becomes the current record and is kept in
  // writes for later inspection.
  if (Enter("ColorizationWrite") || entry != kWriteEntry) return -1;
  library.record = params;
  library.writes.push_back(params);
  return 0;
}

// --- profile files, the per-user registry, the running program, message boxes ---

MemoryRegistryValue MemoryRegistryValue::String(std::u16string_view text) {
  // UTF-16 little-endian bytes plus a two-byte terminator, (length + 1) * 2 bytes: "Hi" becomes 48
  // 00 69 00 00 00.
  MemoryRegistryValue value;
  value.type = RegistryValueType::String;
  for (const char16_t c : text) {
    value.data.push_back(static_cast<std::uint8_t>(c & 0xFFu));
    value.data.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  value.data.insert(value.data.end(), {0, 0});
  return value;
}

MemoryRegistryValue MemoryRegistryValue::Dword(std::uint32_t number) {
  MemoryRegistryValue value;
  value.type = RegistryValueType::Dword;
  // Four bytes, least significant first.
  for (int shift = 0; shift < 32; shift += 8) value.data.push_back(Channel(number, shift));
  return value;
}

std::u16string MemoryRegistryValue::Text() const {
  std::u16string text;
  // Reads whole pairs up to the first NUL unit or the end; an odd trailing byte is ignored.
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
    const auto c = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (c == u'\0') break;
    text.push_back(c);
  }
  return text;
}

bool MemoryDesktop::ProfileWritable(std::u16string_view file) const {
  if (readOnlyFiles.count(file) != 0) return false;
  for (const auto& folder : refusingFolders) {
    std::u16string prefix = folder;
    // The folder is forced to end in a backslash so that a folder "\\data" does not refuse
    // "\\database\\x.ini". The size test requires a name after the folder, and the prefix is
    // compared ignoring case.
    if (prefix.empty() || prefix.back() != u'\\') prefix.push_back(u'\\');
    if (file.size() > prefix.size() && EqualIgnoringCase(file.substr(0, prefix.size()), prefix)) {
      return false;
    }
  }
  return true;
}

std::u16string MemoryDesktop::ReadProfileValue(std::u16string_view file,
                                               std::u16string_view section, std::u16string_view key,
                                               std::u16string_view defaultValue, int capacity) {
  // The default survives a failing call, a missing file or a missing section or key.
  std::u16string value(defaultValue);
  if (!Enter("ReadProfileValue")) {
    const auto it = profileFiles.find(file);
    if (it != profileFiles.end()) {
      if (auto found = FindProfileValue(it->second, section, key)) value = std::move(*found);
    }
  }
  // The cut applies to the default too, for example "abcdef" with capacity 4 gives "abc". A
  // capacity of 0 or less gives an empty string, after the call has already been logged.
  if (capacity <= 0) return {};
  if (value.size() >= static_cast<std::size_t>(capacity)) {
    value.resize(static_cast<std::size_t>(capacity - 1));
  }
  return value;
}

bool MemoryDesktop::WriteProfileValue(std::u16string_view file, std::u16string_view section,
                                      std::u16string_view key, std::u16string_view value) {
  // A failing or refused write creates nothing. Otherwise operator[] starts an empty text for a
  // new file, and WithProfileValue adds the section and key.
  if (Enter("WriteProfileValue") || !ProfileWritable(file)) return false;
  std::u16string& text = profileFiles[std::u16string(file)];
  text = WithProfileValue(text, section, key, value);
  return true;
}

void MemoryDesktop::FlushProfile(std::u16string_view /*file*/) {
  // Writes reach the files at once; only the request is recorded.
  Enter("FlushProfile");
}

MemoryRegistryKey* MemoryDesktop::FindOpenKey(RegistryKeyHandle key) {
  const auto open = openKeys.find(key);
  // The handle must still be open and its path must still exist in userKeys; otherwise the key
  // counts as absent.
  if (open == openKeys.end()) return nullptr;
  const auto it = userKeys.find(open->second);
  return it == userKeys.end() ? nullptr : &it->second;
}

RegistryKeyHandle MemoryDesktop::OpenUserKey(std::u16string_view path) {
  // Only existing paths open, and each open gets a fresh handle, so two opens of one path give two
  // handles.
  if (Enter("OpenUserKey") || userKeys.count(path) == 0) return 0;
  const RegistryKeyHandle handle = nextKey_;
  nextKey_ += 0x10;
  openKeys[handle] = std::u16string(path);
  return handle;
}

bool MemoryDesktop::RegistryValueExists(RegistryKeyHandle key, std::u16string_view name) {
  MemoryRegistryKey* k = Enter("RegistryValueExists") ? nullptr : FindOpenKey(key);
  return k != nullptr && k->values.count(name) != 0;
}

bool MemoryDesktop::SetRegistryString(RegistryKeyHandle key, std::u16string_view name,
                                      std::u16string_view data) {
  MemoryRegistryKey* k = Enter("SetRegistryString") ? nullptr : FindOpenKey(key);
  // refusesWrites lets a test reject writes on a key that is open.
  if (k == nullptr || k->refusesWrites) return false;
  k->values[std::u16string(name)] = MemoryRegistryValue::String(data);
  return true;
}

bool MemoryDesktop::DeleteRegistryValue(RegistryKeyHandle key, std::u16string_view name) {
  MemoryRegistryKey* k = Enter("DeleteRegistryValue") ? nullptr : FindOpenKey(key);
  if (k == nullptr || k->refusesDeletes) return false;
  const auto it = k->values.find(name);
  // Deleting a value that is not there reports false.
  if (it == k->values.end()) return false;
  k->values.erase(it);
  return true;
}

void MemoryDesktop::CloseRegistryKey(RegistryKeyHandle key) {
  Enter("CloseRegistryKey");
  // Erasing an unknown handle does nothing; after closing, the handle finds no key.
  openKeys.erase(key);
}

std::u16string MemoryDesktop::ModuleFileName() {
  // A failing call gives an empty path.
  if (Enter("ModuleFileName")) return {};
  return moduleFileName;
}

std::u16string MemoryDesktop::CommandLine() {
  // The call is logged, but the command line is returned whether or not it is marked failing.
  Enter("CommandLine");
  return commandLine;
}

MessageAnswer MemoryDesktop::ShowMessageBox(std::u16string_view caption, std::u16string_view text,
                                            MessageIcon icon, MessageButtons buttons) {
  // Yes for YesNo boxes and Ok otherwise, unless a queued answer takes over. A failing call
  // answers Closed and leaves the queue untouched.
  MessageAnswer answer = buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
  if (Enter("ShowMessageBox")) {
    answer = MessageAnswer::Closed;
  } else if (!messageAnswers.empty()) {
    answer = messageAnswers.front();
    messageAnswers.pop_front();
  }
  MemoryMessageBox box{std::u16string(caption), std::u16string(text), icon, buttons, answer,
                       messageBoxOwner};
  // The hook runs while the box counts as open, so ActivateOpenMessageBox called from it returns
  // true. The box is logged only after the hook returns.
  if (whileMessageBoxOpen) {
    ++openMessageBoxes;
    whileMessageBoxOpen(box);
    --openMessageBoxes;
  }
  messageBoxes.push_back(std::move(box));
  return answer;
}

bool MemoryDesktop::ActivateOpenMessageBox() {
  Enter("ActivateOpenMessageBox");
  // Each activation that finds an open box is counted in messageBoxActivations.
  if (openMessageBoxes == 0) return false;
  ++messageBoxActivations;
  return true;
}

}  // namespace tintara
