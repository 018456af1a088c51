// Small pieces shared by the dialog procedures.
#pragma once

#include <windows.h>

#include "files/text_viewer.h"

// Gives a dialog the program's icon (resource 106) at the small-icon size;
// does nothing when the icon cannot be loaded.
void SetDialogSmallIcon(HWND dialog);

// OK (also Enter), Escape and the close box end the viewers and the About box
// alike, with result 1. Returns whether the command was one of them.
bool EndOnOkOrCancel(HWND dialog, WPARAM command);

// Loads the viewer's file into the edit box (the log: its last 250 lines).
// On failure the viewer's message has been shown and the box is empty.
bool LoadTextIntoBox(HWND editBox, TextViewer viewer);

// Dialog procedures, for DialogBoxParamA.
INT_PTR CALLBACK OptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DictionaryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK LogDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK QuickPlayDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Control ids of the dialog templates.
namespace DialogControl {
// "IDD_OPTION"
constexpr int DictionaryCheck = 102;
constexpr int SoundCheck = 103;
constexpr int AskToQuitCheck = 104;
constexpr int FirstSizeButton = 106;   // 106..111: 3 to 8 words
constexpr int FirstRangeButton = 113;  // 113..122
// IDD_DICT
constexpr int WordEdit = 101;
constexpr int WordGroup = 102;
constexpr int WordHint = 104;
// IDD_LOG, IDD_QUICK
constexpr int ViewerEdit = 101;
constexpr int ClearLogButton = 36;
// "IDD_ABOUT"
constexpr int AboutLogo = 122;
constexpr int AboutNameVersion = 128;
constexpr int AboutCopyright = 104;
constexpr int AboutWebAddress = 102;
}  // namespace DialogControl
