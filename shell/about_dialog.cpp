// "IDD_ABOUT": the logo, name and version, copyright notice and web address.
#include "files/product.h"
#include "shell/dialog_support.h"
#include "shell/dialogs.h"

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetDialogSmallIcon(dialog);
        SetDlgItemTextA(dialog, IDC_ABOUT_NAME_VERSION, TARNWICK_NAME " " TARNWICK_VERSION_TEXT);
        SetDlgItemTextA(dialog, IDC_ABOUT_COPYRIGHT, TARNWICK_COPYRIGHT);
        SetDlgItemTextA(dialog, IDC_ABOUT_WEB_ADDRESS, TARNWICK_WEB_ADDRESS);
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
