// The help viewer: a top-level window of its own, beside the game, that shows the
// help document (rich text) read-only. It is not owned by the main window, so a
// click on the game brings all of the game in front of it. The clocks keep running
// while it is open; quitting closes it.
#include <windows.h>

#include <richedit.h>

#include <cstring>
#include <string>

#include "core/texts.h"
#include "files/data_paths.h"
#include "files/help_document.h"
#include "files/platform_win32.h"
#include "shell/dialogs.h"
#include "shell/program_window.h"
#include "shell/shell_resources.h"

namespace {

constexpr char HelpClassName[] = "TarnwickHelp";
constexpr int HelpWidth = 560;
constexpr int HelpHeight = 480;
// Narrower or lower than this the help is not worth reading.
constexpr int MinimumHelpWidth = 300;
constexpr int MinimumHelpHeight = 200;
constexpr int HelpTextId = 1;
constexpr int HelpTextMargin = 10;

HWND helpWindow = nullptr;
HWND helpText = nullptr;
WNDPROC helpTextPreviousProc = nullptr;
bool helpTextIsRich = false;

// The rich-text control class, found once: the newest library first, then the
// older one; with neither, a plain edit box shows the document's text.
const char* RichTextClass() {
    static bool searched = false;
    static const char* className = nullptr;
    if (!searched) {
        searched = true;
        if (LoadLibraryA("Msftedit.dll") != nullptr) {
            className = "RICHEDIT50W";
        } else if (LoadLibraryA("Riched20.dll") != nullptr) {
            className = "RichEdit20A";
        }
    }
    return className;
}

// Said inside the window. The path is UTF-8, as every path of the program.
void ShowHelpFileMessage(const char* what) {
    const std::string text = std::string(Texts::HelpFileProblem) + what + ":\r\n" +
                             DataPaths.helpFile + "\r\n\r\n" + Texts::HelpFileAdvice;
    SetWindowTextW(helpText, WideForDisplay(text.c_str()).c_str());
}

struct MemoryStream {
    const std::string* bytes;
    size_t offset;
};

DWORD CALLBACK ReadFromMemory(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
    MemoryStream* stream = reinterpret_cast<MemoryStream*>(cookie);
    size_t left = stream->bytes->size() - stream->offset;
    size_t count = left < static_cast<size_t>(wanted) ? left : static_cast<size_t>(wanted);
    std::memcpy(buffer, stream->bytes->data() + stream->offset, count);
    stream->offset += count;
    *given = static_cast<LONG>(count);
    return 0;
}

void ShowTopOfText() {
    SendMessageA(helpText, EM_SETSEL, 0, 0);
    SendMessageA(helpText, EM_SCROLLCARET, 0, 0);
    SendMessageA(helpText, WM_VSCROLL, SB_TOP, 0);
}

// Fills the text control from the help file; whatever goes wrong is said inside
// the window.
void LoadHelpDocument() {
    std::string document;
    const HelpDocumentRead result = ReadHelpDocument(&document);
    if (result == HelpDocumentRead::NotOpened) {
        ShowHelpFileMessage(Texts::HelpFileNotOpened);
    } else if (result == HelpDocumentRead::NotRead) {
        ShowHelpFileMessage(Texts::HelpFileNotRead);
    } else if (!helpTextIsRich) {
        SetWindowTextA(helpText, RichTextToPlainText(document).c_str());
    } else {
        MemoryStream stream = {&document, 0};
        EDITSTREAM editStream = {};
        editStream.dwCookie = reinterpret_cast<DWORD_PTR>(&stream);
        editStream.pfnCallback = ReadFromMemory;
        SendMessageA(helpText, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&editStream));
        if (editStream.dwError != 0 || GetWindowTextLengthA(helpText) == 0) {
            ShowHelpFileMessage(Texts::HelpFileNotRead);
        }
    }
    ShowTopOfText();
}

LRESULT CALLBACK HelpTextProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        PostMessageA(helpWindow, WM_CLOSE, 0, 0);
        return 0;
    }
    if (message == WM_CHAR && wParam == VK_ESCAPE) {
        return 0;
    }
    const LRESULT result =
        IsWindowUnicode(window)
            ? CallWindowProcW(helpTextPreviousProc, window, message, wParam, lParam)
            : CallWindowProcA(helpTextPreviousProc, window, message, wParam, lParam);
    if (message == WM_PAINT && helpTextIsRich) {
        // The rich edit paints only inside its text rectangle; keep the white border
        // round it clean (Wine leaves there whatever was drawn before the rectangle was set).
        RECT client, text;
        GetClientRect(window, &client);
        SendMessageA(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
        HDC context = GetDC(window);
        ExcludeClipRect(context, text.left, text.top, text.right, text.bottom);
        FillRect(context, &client, GetSysColorBrush(COLOR_WINDOW));
        ReleaseDC(window, context);
    }
    return result;
}

HWND CreateTextControl(HWND parent) {
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE |
                        ES_READONLY | ES_AUTOVSCROLL;
    const char* richClass = RichTextClass();
    HWND control = nullptr;
    if (richClass != nullptr) {
        control = CreateWindowExA(0, richClass, "", style, 0, 0, 0, 0, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(HelpTextId)),
                                  ShellResources.instance, nullptr);
    }
    helpTextIsRich = control != nullptr;
    if (control == nullptr) {
        control = CreateWindowExA(0, "EDIT", "", style, 0, 0, 0, 0, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(HelpTextId)),
                                  ShellResources.instance, nullptr);
    }
    if (control == nullptr) {
        return nullptr;
    }
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    if (IsWindowUnicode(control)) {
        helpTextPreviousProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HelpTextProc)));
    } else {
        helpTextPreviousProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
            control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HelpTextProc)));
    }
    return control;
}

LRESULT CALLBACK HelpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        helpText = CreateTextControl(window);
        return helpText != nullptr ? 0 : -1;
    case WM_SIZE:
        if (helpText != nullptr && wParam != SIZE_MINIMIZED) {
            MoveWindow(helpText, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            // A little white space around the text reads better than text on the edge.
            RECT textRect;
            GetClientRect(helpText, &textRect);
            InflateRect(&textRect, -HelpTextMargin, -HelpTextMargin / 2);
            SendMessageA(helpText, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&textRect));
            InvalidateRect(helpText, nullptr, TRUE);
        }
        return 0;
    case WM_CTLCOLORSTATIC:
        // The plain edit box would grey itself as read-only; a page reads better white.
        if (reinterpret_cast<HWND>(lParam) == helpText) {
            HDC context = reinterpret_cast<HDC>(wParam);
            SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(context, GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        break;
    case WM_SETFOCUS:
        if (helpText != nullptr) {
            SetFocus(helpText);
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
            DestroyWindow(window);
            return 0;
        }
        break;
    case WM_DESTROY:
        helpWindow = nullptr;
        helpText = nullptr;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterHelpClass() {
    static bool registered = false;
    if (registered) {
        return true;
    }
    WNDCLASSEXA windowClass = ProgramWindowClass(HelpClassName, HelpWindowProc);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    registered = RegisterClassExA(&windowClass) != 0;
    return registered;
}

LONG Clamp(LONG value, LONG low, LONG high) {
    return value > high ? (high < low ? low : high) : (value < low ? low : value);
}

// Where the viewer opens: in the largest free space right of, left of, below or
// above the game, as near the game as it can be and at most its usual size, so
// that it covers nothing of the game. When the game leaves no space of a readable
// size (a small screen), it opens at its usual size against the screen's edge on
// the side with more room; being a window of its own, it goes behind the game as
// soon as the player clicks the game. False when the game's place cannot be had.
bool PlaceHelpWindow(RECT* place) {
    RECT game;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetWindowRect(ShellResources.mainWindow, &game) ||
        !GetMonitorInfoA(MonitorFromWindow(ShellResources.mainWindow, MONITOR_DEFAULTTONEAREST),
                         &monitor)) {
        return false;
    }
    const RECT work = monitor.rcWork;
    const RECT spaces[4] = {
        {game.right, work.top, work.right, work.bottom},   // right
        {work.left, work.top, game.left, work.bottom},     // left
        {work.left, game.bottom, work.right, work.bottom}, // below
        {work.left, work.top, work.right, game.top},       // above
    };
    RECT best = {};
    LONG bestArea = 0;
    for (int side = 0; side < 4; ++side) {
        const RECT& space = spaces[side];
        const LONG spaceWidth = space.right - space.left;
        const LONG spaceHeight = space.bottom - space.top;
        if (spaceWidth < MinimumHelpWidth || spaceHeight < MinimumHelpHeight) {
            continue;
        }
        const LONG width = spaceWidth < HelpWidth ? spaceWidth : HelpWidth;
        // Beside the game, a narrower viewer may grow to the game's height.
        LONG height = HelpHeight;
        if (side < 2 && game.bottom - game.top > height) {
            height = game.bottom - game.top;
        }
        if (spaceHeight < height) {
            height = spaceHeight;
        }
        RECT candidate;
        if (side < 2) {
            candidate.left = side == 0 ? space.left : space.right - width;
            candidate.top = Clamp(game.top, space.top, space.bottom - height);
        } else {
            candidate.left = Clamp(game.left, space.left, space.right - width);
            candidate.top = side == 2 ? space.top : space.bottom - height;
        }
        candidate.right = candidate.left + width;
        candidate.bottom = candidate.top + height;
        if (width * height > bestArea) {
            best = candidate;
            bestArea = width * height;
        }
    }
    if (bestArea > 0) {
        *place = best;
        return true;
    }
    const LONG width = work.right - work.left < HelpWidth ? work.right - work.left : HelpWidth;
    const LONG height = work.bottom - work.top < HelpHeight ? work.bottom - work.top : HelpHeight;
    place->left = work.right - game.right >= game.left - work.left ? work.right - width : work.left;
    place->top = Clamp(game.top, work.top, work.bottom - height);
    place->right = place->left + width;
    place->bottom = place->top + height;
    return true;
}

}  // namespace

void ShowHelpContents() {
    if (helpWindow == nullptr) {
        if (!RegisterHelpClass()) {
            return;
        }
        RECT place;
        const bool placed = PlaceHelpWindow(&place);
        // No owner: see the top of this file.
        helpWindow = CreateWindowExA(
            0, HelpClassName, Texts::HelpCaption, WS_OVERLAPPEDWINDOW,
            placed ? place.left : CW_USEDEFAULT, placed ? place.top : CW_USEDEFAULT,
            placed ? place.right - place.left : HelpWidth,
            placed ? place.bottom - place.top : HelpHeight, nullptr, nullptr,
            ShellResources.instance, nullptr);
        if (helpWindow == nullptr) {
            return;
        }
    }
    // Read afresh each time: a file restored since the last opening shows at once,
    // and the reader is back at the contents.
    LoadHelpDocument();
    ShowWindow(helpWindow, IsIconic(helpWindow) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(helpWindow);
    SetFocus(helpText);
}

void CloseHelp() {
    if (helpWindow != nullptr) {
        DestroyWindow(helpWindow);
    }
}
