#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "widgets/win32/CommonDialogLibrary.h"

namespace tintara::win32 {

// "ICON|*.ico|All|*.*" (description and pattern pairs separated by "|") in the form the
// system's file dialogs take: each part ended by a NUL, the whole by a second NUL.
std::wstring NativeFileFilter(std::wstring_view filter);

// Why a name the dialog cannot return is refused: longer than a path of MAX_PATH.
inline constexpr std::string_view kNameTooLongText =
    "The name is too long: a file name with its folder can have at most 259 characters";

// Shows the system save dialog modally. `fileName` is the name it opens with; the
// default extension, without its dot, is added to a name typed without one. Returns the
// chosen path, or nothing when the user cancels. Throws PlatformError when the dialog
// itself fails or its library cannot be loaded, and with kNameTooLongText for a name
// too long for it.
std::optional<std::wstring> ChooseSaveFileModal(CommonDialogLibrary& dialogs, HWND owner,
                                                std::wstring_view filter,
                                                std::wstring_view defaultExtension,
                                                std::wstring_view fileName);

}  // namespace tintara::win32
