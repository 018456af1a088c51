// IDD_LOG and IDD_QUICK: a text file of the data directory in a read-only box.
#include <string>

#include "core/texts.h"
#include "files/game_log.h"
#include "files/text_viewer.h"
#include "shell/dialog_support.h"
#include "shell/dialogs.h"

namespace {

// Loads the viewer's file into the edit box (the log: its last 250 lines). On
// failure the viewer's message has been shown and the box is empty.
void LoadTextIntoBox(HWND editBox, TextViewer viewer) {
    std::string text;
    LoadViewerText(viewer, &text);
    SetWindowTextA(editBox, text.c_str());
}

// The box has the first tab stop, so the dialog would select the whole text when
// it gives it the focus; the reader starts at the top with nothing selected.
void FocusViewerBox(HWND dialog) {
    HWND box = GetDlgItem(dialog, IDC_VIEWER_TEXT);
    SetFocus(box);
    SendMessageA(box, EM_SETSEL, 0, 0);
}

}  // namespace

INT_PTR CALLBACK LogDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetDialogSmallIcon(dialog);
        LoadTextIntoBox(GetDlgItem(dialog, IDC_VIEWER_TEXT), TextViewer::GameLog);
        SetWindowTextA(dialog, GameLogCaption().c_str());
        CentreOverOwner(dialog);
        FocusViewerBox(dialog);
        return FALSE;  // the focus is set
    case WM_COMMAND:
        if (EndOnOkOrCancel(dialog, wParam)) {
            return TRUE;
        }
        switch (LOWORD(wParam)) {
        case IDC_LOG_CLEAR:
            if (MessageBoxA(dialog, Texts::ClearLogQuestion, Texts::MessageCaption, MB_YESNO) == IDYES) {
                ClearGameLog();
            }
            EndDialog(dialog, 1);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK QuickPlayDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetDialogSmallIcon(dialog);
        LoadTextIntoBox(GetDlgItem(dialog, IDC_VIEWER_TEXT), TextViewer::QuickPlay);
        CentreOverOwner(dialog);
        FocusViewerBox(dialog);
        return FALSE;  // the focus is set
    case WM_COMMAND:
        return EndOnOkOrCancel(dialog, wParam);
    }
    return FALSE;
}

void OpenLogDialog() {
    RunDialog(RESOURCE_NAME(DLG_LOG), LogDialogProc);
}

void OpenQuickPlayDialog() {
    RunDialog(RESOURCE_NAME(DLG_QUICK_PLAY), QuickPlayDialogProc);
}
