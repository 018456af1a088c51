// Scaffolding until the dialogs land: the commands open nothing yet.
// Deleted by the change that adds the dialogs.
#include "shell/dialogs.h"

void OpenOptionsDialog() {}
void OpenAboutDialog() {}
void OpenLogDialog() {}
void OpenDictionaryDialog() {}
void OpenQuickPlayDialog() {}
void ShowHelpContents() {}
void CloseHelp() {}
void CentreOverOwner(HWND) {}
