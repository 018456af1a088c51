// The dialogs and the help viewer. Each modal dialog is owned by the main window;
// the command dispatch stops the clocks around them.
#pragma once

#include <windows.h>

void OpenOptionsDialog();     // CMD_OPTIONS
void OpenAboutDialog();       // CMD_ABOUT
void OpenLogDialog();         // CMD_VIEW_LOG
void OpenDictionaryDialog();  // CMD_EXTEND_DICTIONARY
void OpenQuickPlayDialog();   // CMD_QUICK_PLAY
void OpenStatisticsDialog();  // CMD_STATISTICS

// CMD_HELP: the help viewer, modeless; the clocks keep running while it is open.
void ShowHelpContents();
// Closes the help viewer if it is open (the program is quitting).
void CloseHelp();

// Places a dialog centrally over its owner window.
void CentreOverOwner(HWND dialog);
