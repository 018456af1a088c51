// Small pieces shared by the dialog procedures.
#pragma once

#include <windows.h>

#include "resources/resource_ids.h"

// Gives a dialog the program's icon (IDI_TARNWICK) at the small-icon size;
// does nothing when the icon cannot be loaded.
void SetDialogSmallIcon(HWND dialog);

// Runs the dialog of this template modally, owned by the main window; returns the
// dialog's result.
INT_PTR RunDialog(const char* templateName, DLGPROC procedure);

// OK (also Enter), Escape and the close box end the viewers and the About box
// alike, with result 1. Returns whether the command was one of them.
bool EndOnOkOrCancel(HWND dialog, WPARAM command);

// Dialog procedures, for DialogBoxParamA.
INT_PTR CALLBACK OptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DictionaryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK LogDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK QuickPlayDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK StatisticsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The options dialog's switches, by the names it reads them by.
namespace DialogControl {
constexpr int DictionaryCheck = IDC_OPTIONS_DICTIONARY;
constexpr int SoundCheck = IDC_OPTIONS_SOUND;
constexpr int AskToQuitCheck = IDC_OPTIONS_ASK_TO_QUIT;
}  // namespace DialogControl
