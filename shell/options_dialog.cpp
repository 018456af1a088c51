// The options dialog: the three switches, the puzzle size and the word-length
// range. Accepting it may start a new puzzle; the caller stops the clocks.
#include "core/options.h"
#include "shell/dialog_support.h"
#include "shell/dialogs.h"
#include "shell/shell_resources.h"

namespace {

// Only BST_CHECKED counts, so a button in the indeterminate state reads as unchecked.
bool IsChecked(HWND dialog, int id) {
    return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Any nonzero value checks the button, so a flag stored as 0 or 1 can be passed straight in.
void SetCheck(HWND dialog, int id, int32_t checked) {
    SendDlgItemMessageA(dialog, id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void InitOptions(HWND dialog) {
    SetDialogSmallIcon(dialog);

    // OptionsOpened runs before OptionsShown is read, so the values put into the controls are the
    // ones in effect after it.
    OptionsOpened();
    const OptionsChoice shown = OptionsShown();
    SetCheck(dialog, DialogControl::DictionaryCheck, shown.dictionaryCheck);
    SetCheck(dialog, DialogControl::SoundCheck, shown.soundOn);
    SetCheck(dialog, DialogControl::AskToQuitCheck, shown.askToQuit);

    // The template disables what is not offered; the core's answer rules either way.
    for (int i = 0; i < SizeChoiceCount; ++i) {
        // The size buttons carry consecutive ids in SizeChoices order: for example, i = 2
        // addresses IDC_OPTIONS_SIZE_3 + 2 for SizeChoices[2]. The resource ids have to keep that
        // order.
        const int id = IDC_OPTIONS_SIZE_3 + i;
        EnableWindow(GetDlgItem(dialog, id), IsSizeOffered(SizeChoices[i]));
        // A button is checked when it matches the shown size, even if it was just disabled. When
        // no choice matches, the group opens with nothing checked.
        if (SizeChoices[i] == shown.puzzleSize) {
            SetCheck(dialog, id, 1);
        }
    }
    for (int i = 0; i < RangeChoiceCount; ++i) {
        const int id = IDC_OPTIONS_RANGE_3_4 + i;
        EnableWindow(GetDlgItem(dialog, id), IsRangeOffered(RangeChoices[i]));
        // A range matches only when both its shortest and its longest word length equal the shown
        // ones.
        if (RangeChoices[i].shortestWord == shown.shortestWord &&
            RangeChoices[i].longestWord == shown.longestWord) {
            SetCheck(dialog, id, 1);
        }
    }

    // Centring happens last, once the dialog has its final size and the owner's position can be
    // read.
    CentreOverOwner(dialog);
}

void AcceptOptions(HWND dialog) {
    // Zeroed first, so a group with no checked button leaves its fields at zero in the choice
    // handed over.
    OptionsChoice choice{};
    choice.dictionaryCheck = IsChecked(dialog, DialogControl::DictionaryCheck) ? 1 : 0;
    choice.soundOn = IsChecked(dialog, DialogControl::SoundCheck) ? 1 : 0;
    choice.askToQuit = IsChecked(dialog, DialogControl::AskToQuitCheck) ? 1 : 0;

    // The first checked button of each group wins; with none checked the setting stays.
    for (int i = 0; i < SizeChoiceCount; ++i) {
        if (IsChecked(dialog, IDC_OPTIONS_SIZE_3 + i)) {
            choice.puzzleSize = SizeChoices[i];
            break;
        }
    }
    for (int i = 0; i < RangeChoiceCount; ++i) {
        if (IsChecked(dialog, IDC_OPTIONS_RANGE_3_4 + i)) {
            choice.shortestWord = RangeChoices[i].shortestWord;
            choice.longestWord = RangeChoices[i].longestWord;
            break;
        }
    }
    // AcceptOptionsChoice runs while the dialog still exists, and EndDialog's result 1 tells it
    // apart from Cancel's 0.
    AcceptOptionsChoice(choice);
    EndDialog(dialog, 1);
}

}  // namespace

// Returns FALSE for any message or command not handled here, so the dialog manager's default
// handling applies.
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

// Modal and owned by the main window, so the call returns only after OK or Cancel; the dialog's
// result is not used.
void OpenOptionsDialog() {
    DialogBoxParamA(ShellResources.instance, RESOURCE_NAME(DLG_OPTIONS), ShellResources.mainWindow,
                    OptionsDialogProc, 0);
}

// Centres on the owner's outer rectangle. For example, an owner at left 100 and 668 wide with a
// 300-wide dialog gives x = 100 + 184 = 284. A dialog wider than its owner gets a negative offset
// and is not clamped to the screen.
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

// OK and Cancel both end the dialog with result 1, so the caller cannot tell them apart. Any other
// command returns false so the dialog procedure can report it unhandled.
bool EndOnOkOrCancel(HWND dialog, WPARAM command) {
    if (LOWORD(command) != IDOK && LOWORD(command) != IDCANCEL) {
        return false;
    }
    EndDialog(dialog, 1);
    return true;
}

// The icon is sized from the system's small-icon metrics; if loading fails, the dialog keeps its
// default icon.
void SetDialogSmallIcon(HWND dialog) {
    // Shared: the system keeps one copy, so nothing needs freeing.
    HANDLE icon = LoadImageA(ShellResources.instance, MAKEINTRESOURCEA(IDI_TARNWICK), IMAGE_ICON,
                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                             LR_SHARED);
    if (icon != nullptr) {
        SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
}
