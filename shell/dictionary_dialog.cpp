// IDD_DICT: the player adds words of 3 to 8 letters to the dictionary files,
// one at a time. The checks and the append live in files/dictionary_append.
#include <string>

#include "core/texts.h"
#include "files/dictionary_append.h"
#include "shell/dialog_support.h"
#include "shell/dialogs.h"
#include "shell/shell_resources.h"

namespace {

// The dialog ends with this when the reload on Close failed: the program must end.
constexpr INT_PTR ReloadFailed = 2;

void AddWord(HWND dialog) {
    char text[DictionaryEditLimit + 1] = {};
    GetDlgItemTextA(dialog, IDC_DICTIONARY_WORD, text, sizeof text);

    const std::string message = AddWordFromDialog(text);
    if (!message.empty()) {
        MessageBoxA(dialog, message.c_str(), Texts::MessageCaption, MB_ICONEXCLAMATION | MB_OK);
    }

    HWND edit = GetDlgItem(dialog, IDC_DICTIONARY_WORD);
    SetWindowTextA(edit, "");
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
}

}  // namespace

INT_PTR CALLBACK DictionaryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetDialogSmallIcon(dialog);
        SetDlgItemTextA(dialog, IDC_DICTIONARY_GROUP, Texts::DictionaryGroup);
        SetDlgItemTextA(dialog, IDC_DICTIONARY_HINT, Texts::DictionaryHint);
        CentreOverOwner(dialog);
        return TRUE;  // the focus goes to the edit box
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            AddWord(dialog);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, CloseDictionaryExtension() ? 0 : ReloadFailed);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

void OpenDictionaryDialog() {
    const INT_PTR result = RunDialog(RESOURCE_NAME(DLG_DICTIONARY), DictionaryDialogProc);
    // The failed reload has shown the missing-files message; the program ends the
    // way every fatal error ends it.
    if (result == ReloadFailed && IsWindow(ShellResources.mainWindow)) {
        DestroyWindow(ShellResources.mainWindow);
    }
}
