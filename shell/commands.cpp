// The menu commands handed to the core, the boxes it asks for, the Puzzle menu's
// states, the clock timer and the status bar's puzzle name.
#include "shell/commands.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "core/commands.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/shell_ops.h"
#include "core/solved_summary.h"
#include "core/texts.h"
#include "files/product.h"
#include "resources/resource_ids.h"
#include "shell/dialogs.h"
#include "shell/main_window.h"
#include "shell/shell_resources.h"
#include "shell/system_library.h"

namespace {

constexpr char MailtoAddress[] = "mailto:" TARNWICK_SUPPORT_EMAIL;
// The status bar's part that names the puzzle on the board, at 100 percent.
constexpr int PuzzleNameWidth = 170;

// The shell's library is loaded on the first hand-off rather than with the program:
// it is large, and start-up does not need it.
using ShellExecuteExFunction = BOOL(WINAPI*)(SHELLEXECUTEINFOA*);

ShellExecuteExFunction ShellExecuteExEntry() {
    static const ShellExecuteExFunction entry =
        SystemLibraryFunction<ShellExecuteExFunction>("shell32.dll", "ShellExecuteExA");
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

void AskToQuit() {
    if (MessageBoxA(ShellResources.mainWindow, Texts::QuitQuestion, Texts::MessageCaption,
                    MB_YESNO) == IDYES) {
        EndProgram();
    }
}

// The answer goes back to the core before the box counts as closed, so that No lets
// the clocks run on and Yes ends the puzzle first.
void AskSolveQuestion() {
    SolveQuestionAnswered(MessageBoxA(ShellResources.mainWindow, SolveQuestionText(),
                                      Texts::MessageCaption, MB_YESNO) == IDYES);
}

}  // namespace

LRESULT HandleCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    if (RunCommand(static_cast<int32_t>(LOWORD(wParam)))) {
        return 0;
    }
    return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
}

// Modal: each returns when the box has closed.
void OpenBox(Box box) {
    switch (box) {
    case Box::Options: OpenOptionsDialog(); break;
    case Box::Dictionary: OpenDictionaryDialog(); break;
    case Box::Log: OpenLogDialog(); break;
    case Box::QuickPlay: OpenQuickPlayDialog(); break;
    case Box::About: OpenAboutDialog(); break;
    case Box::ContactEmail: ContactByEmail(); break;
    case Box::ContactWeb: VisitWebSite(); break;
    case Box::Statistics: OpenStatisticsDialog(); break;
    case Box::QuitQuestion: AskToQuit(); break;
    case Box::SolveQuestion: AskSolveQuestion(); break;
    case Box::HowToPlay: break;  // the page's own: no item of this menu
    }
    BoxClosed();
}

void ShowHelp() { ShowHelpContents(); }

void EndProgram() {
    CloseHelp();
    if (ShellResources.mainWindow != nullptr) {
        DestroyWindow(ShellResources.mainWindow);
    }
}

namespace {

// What the status bar's second part says: the puzzle's name, or its result once
// solved. Kept for a new layout of the bar (the window resized or rescaled), with
// the bar it was shown on: a program started again in a test's process has a new one.
std::string puzzlePartText;
HWND puzzlePartBar = nullptr;

void ShowInPuzzlePart(const std::string& text) {
    HWND bar = ShellResources.statusBar;
    if (bar == nullptr || text.empty()) {
        return;
    }
    puzzlePartText = text;
    puzzlePartBar = bar;
    // The bar keeps one part, as specified, until a puzzle is dealt; then its second
    // part names the puzzle, or gives its result, and the help stays in the first.
    // The part is as wide as its text needs, and never narrower than for a name.
    int width = MulDiv(PuzzleNameWidth, static_cast<int>(WindowDpi(bar)), 96);
    if (HDC context = GetDC(bar)) {
        const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(bar, WM_GETFONT, 0, 0));
        const HGDIOBJ previous = font != nullptr ? SelectObject(context, font) : nullptr;
        SIZE extent{};
        if (GetTextExtentPoint32A(context, text.c_str(), static_cast<int>(text.size()), &extent)) {
            const int margin = MulDiv(16, static_cast<int>(WindowDpi(bar)), 96);
            width = extent.cx + margin > width ? extent.cx + margin : width;
        }
        if (previous != nullptr) {
            SelectObject(context, previous);
        }
        ReleaseDC(bar, context);
    }
    RECT client{};
    GetClientRect(bar, &client);
    const int parts[] = {client.right > 2 * width ? client.right - width : client.right / 2, -1};
    SendMessageA(bar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    SendMessageA(bar, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

void ShowPuzzleName(const char* name) { ShowInPuzzlePart(name); }

void RelayOutStatusBar() {
    if (ShellResources.statusBar != nullptr && ShellResources.statusBar == puzzlePartBar) {
        ShowInPuzzlePart(std::string(puzzlePartText));
    }
}

void ShowPuzzleSolved() { ShowInPuzzlePart(SummariseSolvedPuzzle().result); }

// The clipboard takes Unicode text; the share text is UTF-8 (its squares).
void CopyToClipboard(const char* text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (length <= 0 || !OpenClipboard(ShellResources.mainWindow)) {
        return;
    }
    EmptyClipboard();
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(length) * sizeof(wchar_t))) {
        if (auto* wide = static_cast<wchar_t*>(GlobalLock(memory))) {
            MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, length);
            GlobalUnlock(memory);
            if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
                GlobalFree(memory);
            }
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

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
    MessageBoxA(ShellResources.mainWindow, text, Texts::MessageCaption,
                MB_OK | MB_ICONEXCLAMATION);
    BoxClosed();
}
