// Command dispatch, the Puzzle menu's states, the clock timer, and the clocks
// standing still while a modal window is open.
#include "shell/commands.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "core/checking.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/shell_ops.h"
#include "core/texts.h"
#include "files/product.h"
#include "resources/resource_ids.h"
#include "shell/dialogs.h"
#include "shell/main_window.h"
#include "shell/shell_resources.h"

namespace {

constexpr char MailtoAddress[] = "mailto:" TARNWICK_SUPPORT_EMAIL;
// The status bar's part that names the puzzle on the board, at 100 percent.
constexpr int PuzzleNameWidth = 170;

LRESULT RunCommand(HWND window, WPARAM wParam, LPARAM lParam);

// The shell's library is loaded on the first hand-off rather than with the program:
// it is large, and start-up does not need it.
using ShellExecuteExFunction = BOOL(WINAPI*)(SHELLEXECUTEINFOA*);

ShellExecuteExFunction ShellExecuteExEntry() {
    static const ShellExecuteExFunction entry = [] {
        const HMODULE library = LoadLibraryA("shell32.dll");
        return library != nullptr ? reinterpret_cast<ShellExecuteExFunction>(
                                        reinterpret_cast<void*>(GetProcAddress(library, "ShellExecuteExA")))
                                  : nullptr;
    }();
    return entry;
}

// Asks with OK and Cancel; on OK hands the address to the e-mail client or browser.
// Whether one opens is not ours to report.
void OfferHandOff(const char* prompt, const char* address) {
    if (MessageBoxA(ShellResources.mainWindow, prompt, Texts::MessageCaption, MB_OKCANCEL) !=
        IDOK) {
        return;
    }
    const ShellExecuteExFunction shellExecuteEx = ShellExecuteExEntry();
    if (shellExecuteEx == nullptr) {
        return;
    }
    SHELLEXECUTEINFOA execute{};
    execute.cbSize = sizeof execute;
    execute.fMask = SEE_MASK_FLAG_NO_UI;
    execute.hwnd = ShellResources.mainWindow;
    execute.lpFile = address;
    execute.nShow = SW_SHOWNORMAL;
    shellExecuteEx(&execute);
}

void ContactByEmail() {
    OfferHandOff(Texts::EmailPrompt, MailtoAddress);
}

void VisitWebSite() {
    OfferHandOff(Texts::WebPrompt, Texts::WebAddress);
}

}  // namespace

LRESULT HandleCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = RunCommand(window, wParam, lParam);
    ShowPuzzleOnBoard();
    return result;
}

void ShowPuzzleOnBoard() {
    HWND bar = ShellResources.statusBar;
    const std::string name = PuzzleOnBoardText();
    if (bar == nullptr || name.empty()) {
        return;
    }
    // The bar keeps one part, as specified, until a puzzle is dealt; then its second
    // part names the puzzle and the help stays in the first.
    RECT client{};
    GetClientRect(bar, &client);
    const int width = MulDiv(PuzzleNameWidth, static_cast<int>(WindowDpi(bar)), 96);
    const int parts[] = {client.right - width, -1};
    SendMessageA(bar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    SendMessageA(bar, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>(name.c_str()));
}

namespace {

LRESULT RunCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case CMD_NEW_PUZZLE:
        NewPuzzle();
        return 0;
    case CMD_PUZZLE_OF_THE_DAY:
        DealPuzzleOfTheDay();
        return 0;
    case CMD_ANOTHER_PUZZLE:
        DealAnotherPuzzle();
        return 0;
    case CMD_STATISTICS:
        WithClocksStopped(OpenStatisticsDialog);
        return 0;
    case CMD_PAUSE_RESUME:
        TogglePause();
        return 0;
    case CMD_SOLVE_PUZZLE:
        SolvePuzzle();
        return 0;
    case CMD_OPTIONS:
        WithClocksStopped(OpenOptionsDialog);
        return 0;
    case CMD_EXIT:
        SendMessageA(window, WM_CLOSE, 0, 0);
        return 0;
    case CMD_HELP:
        ShowHelpContents();  // modeless: the clocks go on
        return 0;
    case CMD_ABOUT:
        WithClocksStopped(OpenAboutDialog);
        return 0;
    case CMD_CONTACT_EMAIL:
        WithClocksStopped(ContactByEmail);
        return 0;
    case CMD_CONTACT_WEB:
        WithClocksStopped(VisitWebSite);
        return 0;
    case CMD_VIEW_LOG:
        WithClocksStopped(OpenLogDialog);
        return 0;
    case CMD_EXTEND_DICTIONARY:
        WithClocksStopped(OpenDictionaryDialog);
        return 0;
    case CMD_QUICK_PLAY:
        WithClocksStopped(OpenQuickPlayDialog);
        return 0;
    default:
        return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    }
}

}  // namespace

void SetCommandEnabled(int32_t command, bool enabled) {
    if (ShellResources.puzzleMenu != nullptr) {
        EnableMenuItem(ShellResources.puzzleMenu, static_cast<UINT>(command),
                       MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    }
}

void StartClockTimer() {
    if (ShellResources.mainWindow != nullptr) {
        SetTimer(ShellResources.mainWindow, ClockTimerId, ClockTimerPeriodMs, nullptr);
    }
}

void StopClockTimer() {
    if (ShellResources.mainWindow != nullptr) {
        KillTimer(ShellResources.mainWindow, ClockTimerId);
    }
}

void ShowNotice(const char* text) {
    WithClocksStopped([text] {
        MessageBoxA(ShellResources.mainWindow, text, Texts::MessageCaption,
                    MB_OK | MB_ICONEXCLAMATION);
    });
}
