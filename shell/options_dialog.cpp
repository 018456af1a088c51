// The options dialog: the three switches, the puzzle size and the word-length
// range. Accepting it may start a new puzzle; the caller stops the clocks.
#include <cstdint>

#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_table.h"
#include "core/shell_ops.h"
#include "core/sound_cues.h"
#include "shell/dialog_support.h"
#include "shell/dialogs.h"
#include "shell/shell_resources.h"

namespace {

struct SizeButton {
    int id;
    int32_t size;
};

// In the order accepting reads them: the first checked button wins.
const SizeButton SizeButtons[] = {
    {IDC_OPTIONS_SIZE_3, 3}, {IDC_OPTIONS_SIZE_4, 4}, {IDC_OPTIONS_SIZE_5, 5},
    {IDC_OPTIONS_SIZE_6, 6}, {IDC_OPTIONS_SIZE_7, 7}, {IDC_OPTIONS_SIZE_8, 8},
};

struct RangeButton {
    int id;
    int32_t shortestWord;
    int32_t longestWord;
};

// Ascending id order, which is the order accepting reads them (not screen order).
const RangeButton RangeButtons[] = {
    {IDC_OPTIONS_RANGE_3_4, 3, 4}, {IDC_OPTIONS_RANGE_4_5, 4, 5}, {IDC_OPTIONS_RANGE_5_6, 5, 6},
    {IDC_OPTIONS_RANGE_6_7, 6, 7}, {IDC_OPTIONS_RANGE_7_8, 7, 8}, {IDC_OPTIONS_RANGE_3_5, 3, 5},
    {IDC_OPTIONS_RANGE_4_6, 4, 6}, {IDC_OPTIONS_RANGE_5_7, 5, 7}, {IDC_OPTIONS_RANGE_6_8, 6, 8},
    {IDC_OPTIONS_RANGE_3_8, 3, 8},
};

struct OpenedWith {
    int32_t puzzleSize;
    int32_t shortestWord;
    int32_t longestWord;
};
OpenedWith openedWith;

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

    for (const SizeButton& button : SizeButtons) {
        if (button.size == Settings.puzzleSize) {
            SetCheck(dialog, button.id, 1);
        }
    }
    for (const RangeButton& button : RangeButtons) {
        if (button.shortestWord == Settings.shortestWord &&
            button.longestWord == Settings.longestWord) {
            SetCheck(dialog, button.id, 1);
        }
    }

    openedWith = {Settings.puzzleSize, Settings.shortestWord, Settings.longestWord};
    CentreOverOwner(dialog);
}

void AcceptOptions(HWND dialog) {
    Settings.dictionaryCheck = IsChecked(dialog, DialogControl::DictionaryCheck) ? 1 : 0;
    Settings.soundOn = IsChecked(dialog, DialogControl::SoundCheck) ? 1 : 0;
    Settings.askToQuit = IsChecked(dialog, DialogControl::AskToQuitCheck) ? 1 : 0;

    for (const SizeButton& button : SizeButtons) {
        if (IsChecked(dialog, button.id)) {
            Settings.puzzleSize = button.size;
            break;
        }
    }
    for (const RangeButton& button : RangeButtons) {
        if (IsChecked(dialog, button.id)) {
            Settings.shortestWord = button.shortestWord;
            Settings.longestWord = button.longestWord;
            break;
        }
    }

    if (Settings.soundOn) {
        PlayCue(OptionsAccepted);
    }

    const bool unchanged = Settings.puzzleSize == openedWith.puzzleSize &&
                           Settings.shortestWord == openedWith.shortestWord &&
                           Settings.longestWord == openedWith.longestWord;
    if (unchanged && GameState.hasStarted) {
        EndDialog(dialog, 1);
        return;
    }

    // A size or range that only an edited settings file can hold names no puzzle:
    // the game stays as it was and New puzzle tells the player why.
    if (FindPuzzle(Settings.puzzleSize, Settings.shortestWord, Settings.longestWord) != nullptr) {
        GameState.running = 1;
        GameState.inProgress = 0;
        GameState.paused = 0;  // lets New puzzle run when the game was paused
    }
    SendMessageA(ShellResources.mainWindow, WM_COMMAND, CmdNewPuzzle, 0);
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
