// The options dialog: the three switches, the puzzle size and the word-length
// range. Accepting it may start a new puzzle; the caller stops the clocks.
#include <iterator>

#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_table.h"
#include "shell/dialog_support.h"
#include "shell/dialogs.h"
#include "shell/shell_resources.h"

namespace {

constexpr int SizeButtonCount = static_cast<int>(std::size(SizeChoices));
constexpr int RangeButtonCount = static_cast<int>(std::size(RangeChoices));

// The settings when the dialog opened.
SettingsRecord openedWith;

bool IsChecked(HWND dialog, int id) {
    return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void SetCheck(HWND dialog, int id, int32_t checked) {
    SendDlgItemMessageA(dialog, id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void InitOptions(HWND dialog) {
    SetDialogSmallIcon(dialog);

    SetCheck(dialog, DialogControl::DictionaryCheck, Settings.dictionaryCheck);
    SetCheck(dialog, DialogControl::SoundCheck, Settings.soundOn);
    SetCheck(dialog, DialogControl::AskToQuitCheck, Settings.askToQuit);

    for (int i = 0; i < SizeButtonCount; ++i) {
        if (SizeChoices[i] == Settings.puzzleSize) {
            SetCheck(dialog, IDC_OPTIONS_SIZE_3 + i, 1);
        }
    }
    for (int i = 0; i < RangeButtonCount; ++i) {
        if (RangeChoices[i].shortestWord == Settings.shortestWord &&
            RangeChoices[i].longestWord == Settings.longestWord) {
            SetCheck(dialog, IDC_OPTIONS_RANGE_3_4 + i, 1);
        }
    }

    openedWith = Settings;
    CentreOverOwner(dialog);
}

void AcceptOptions(HWND dialog) {
    SettingsRecord chosen = Settings;
    chosen.dictionaryCheck = IsChecked(dialog, DialogControl::DictionaryCheck) ? 1 : 0;
    chosen.soundOn = IsChecked(dialog, DialogControl::SoundCheck) ? 1 : 0;
    chosen.askToQuit = IsChecked(dialog, DialogControl::AskToQuitCheck) ? 1 : 0;

    // The first checked button of each group wins; with none checked the setting stays.
    for (int i = 0; i < SizeButtonCount; ++i) {
        if (IsChecked(dialog, IDC_OPTIONS_SIZE_3 + i)) {
            chosen.puzzleSize = SizeChoices[i];
            break;
        }
    }
    for (int i = 0; i < RangeButtonCount; ++i) {
        if (IsChecked(dialog, IDC_OPTIONS_RANGE_3_4 + i)) {
            chosen.shortestWord = RangeChoices[i].shortestWord;
            chosen.longestWord = RangeChoices[i].longestWord;
            break;
        }
    }
    ApplyOptions(chosen, openedWith);
    EndDialog(dialog, 1);
}

}  // namespace

INT_PTR CALLBACK OptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        InitOptions(dialog);
        return TRUE;  // the focus goes to the Enter button
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            AcceptOptions(dialog);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

void OpenOptionsDialog() {
    DialogBoxParamA(ShellResources.instance, RESOURCE_NAME(DLG_OPTIONS), ShellResources.mainWindow,
                    OptionsDialogProc, 0);
}

void CentreOverOwner(HWND dialog) {
    HWND owner = GetWindow(dialog, GW_OWNER);
    if (owner == nullptr) {
        return;
    }
    RECT ownerRect;
    RECT dialogRect;
    GetWindowRect(owner, &ownerRect);
    GetWindowRect(dialog, &dialogRect);
    const int ownerWidth = ownerRect.right - ownerRect.left;
    const int ownerHeight = ownerRect.bottom - ownerRect.top;
    const int dialogWidth = dialogRect.right - dialogRect.left;
    const int dialogHeight = dialogRect.bottom - dialogRect.top;
    MoveWindow(dialog, ownerRect.left + (ownerWidth - dialogWidth) / 2,
               ownerRect.top + (ownerHeight - dialogHeight) / 2, dialogWidth, dialogHeight, TRUE);
}

bool EndOnOkOrCancel(HWND dialog, WPARAM command) {
    if (LOWORD(command) != IDOK && LOWORD(command) != IDCANCEL) {
        return false;
    }
    EndDialog(dialog, 1);
    return true;
}

void SetDialogSmallIcon(HWND dialog) {
    // Shared: the system keeps one copy, so nothing needs freeing.
    HANDLE icon = LoadImageA(ShellResources.instance, MAKEINTRESOURCEA(IDI_TARNWICK), IMAGE_ICON,
                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                             LR_SHARED);
    if (icon != nullptr) {
        SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
}
