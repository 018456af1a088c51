// The dialogs and the help viewer. Each modal dialog is owned by the main window;
// the command dispatch stops the clocks around them.
#pragma once

#include <windows.h>

void OpenOptionsDialog();     // 203 "IDD_OPTION"
void OpenAboutDialog();       // 206 "IDD_ABOUT"
void OpenLogDialog();         // 209 IDD_LOG
void OpenDictionaryDialog();  // 212 IDD_DICT
void OpenQuickPlayDialog();   // 213 IDD_QUICK

// 205: the help viewer, modeless; the clocks keep running while it is open.
void ShowHelpContents();
// Closes the help viewer if it is open (the program is quitting).
void CloseHelp();

// Places a dialog centrally over its owner window.
void CentreOverOwner(HWND dialog);
