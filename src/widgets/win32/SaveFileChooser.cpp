#include "widgets/win32/SaveFileChooser.h"

// The dialogs' extended error codes.
#include <cderr.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "widgets/win32/SaveDialogNameGuard.h"

namespace tintara::win32 {
namespace {

// The buffer every program gives the legacy dialog: the most it returns. Some
// implementations join folder and name in buffers of this size of their own, whatever
// the caller gives; SaveDialogNameGuard keeps longer names from them.
constexpr std::size_t kPathCapacity = MAX_PATH;

}  // namespace

std::wstring NativeFileFilter(std::wstring_view filter) {
  std::wstring native(filter);
  for (wchar_t& character : native) {
    if (character == L'|') character = L'\0';
  }
  native.push_back(L'\0');
  native.push_back(L'\0');
  return native;
}

std::optional<std::wstring> ChooseSaveFileModal(CommonDialogLibrary& dialogs, HWND owner,
                                                std::wstring_view filter,
                                                std::wstring_view defaultExtension,
                                                std::wstring_view fileName) {
  const std::wstring nativeFilter = NativeFileFilter(filter);
  const std::wstring extension(defaultExtension);
  std::vector<wchar_t> path(kPathCapacity, L'\0');
  fileName.copy(path.data(), std::min(fileName.size(), path.size() - 1));

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = nativeFilter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // No overwrite question and no check of the folder: the name goes on to get ".ico",
  // so an existing file picked here is never the one replaced, and a folder that does
  // not exist is reported by the save itself with the system's reason.
  dialog.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY;
  const std::wstring refusal(kNameTooLongText.begin(), kNameTooLongText.end());
  const SaveDialogNameGuard guard(refusal);
  if (dialogs.ShowSaveDialog(dialog)) return std::wstring(path.data());
  const DWORD error = dialogs.ExtendedError();
  if (error == FNERR_BUFFERTOOSMALL) throw PlatformError(std::string(kNameTooLongText));
  if (error != 0) throw PlatformError("The save dialog could not be opened");
  return std::nullopt;
}

}  // namespace tintara::win32
