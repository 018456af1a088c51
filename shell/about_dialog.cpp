// "IDD_ABOUT": the logo, name and version, copyright notice and web address.
#include "core/texts.h"
#include "shell/dialog_support.h"
#include "shell/dialogs.h"

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetDialogSmallIcon(dialog);
        SetDlgItemTextA(dialog, IDC_ABOUT_NAME_VERSION, Texts::AboutNameVersion);
        SetDlgItemTextA(dialog, IDC_ABOUT_COPYRIGHT, Texts::AboutCopyright);
        SetDlgItemTextA(dialog, IDC_ABOUT_WEB_ADDRESS, Texts::AboutWebAddress);
        CentreOverOwner(dialog);
        return TRUE;  // the focus goes to OK
    case WM_COMMAND:
        return EndOnOkOrCancel(dialog, wParam);
    }
    return FALSE;
}

void OpenAboutDialog() {
    RunDialog(RESOURCE_NAME(DLG_ABOUT), AboutDialogProc);
}
