#pragma once

// Modal message boxes over the active window. "\r\n" in a text breaks the line; a line is
// broken otherwise only where the screen cannot hold it, and the box is wide enough for its
// whole title. A box is a dialog (a close box, no minimise or maximise); Enter or a click on
// OK closes it.

#include <vcl/sysutils.h>

#include <initializer_list>

namespace vcl {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
inline constexpr TMsgDlgType mtWarning = TMsgDlgType::mtWarning;
inline constexpr TMsgDlgType mtError = TMsgDlgType::mtError;
inline constexpr TMsgDlgType mtInformation = TMsgDlgType::mtInformation;
inline constexpr TMsgDlgType mtConfirmation = TMsgDlgType::mtConfirmation;
inline constexpr TMsgDlgType mtCustom = TMsgDlgType::mtCustom;

enum class TMsgDlgBtn { mbOK };
inline constexpr TMsgDlgBtn mbOK = TMsgDlgBtn::mbOK;

using TMsgDlgButtons = std::initializer_list<TMsgDlgBtn>;

inline constexpr int mrOk = 1;

// A box titled with the application title, with one OK button.
void ShowMessage(const String &text);

// A box of the given kind, titled "Information", "Error", "Warning" or "Confirm",
// with an OK button. Returns mrOk.
int MessageDlg(const String &text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);

} // namespace vcl
