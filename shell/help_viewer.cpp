// The help viewer: a top-level window of its own, beside the game, that shows the
// help document (rich text) read-only. It is not owned by the main window, so a
// click on the game brings all of the game in front of it. The clocks keep running
// while it is open; quitting closes it.
#include <windows.h>

#include <richedit.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "files/data_paths.h"
#include "files/platform.h"
#include "files/platform_win32.h"
#include "shell/dialogs.h"
#include "shell/program_window.h"
#include "shell/shell_resources.h"

namespace {

constexpr char HelpClassName[] = "TarnwickHelp";
constexpr char HelpCaption[] = "Tarnwick Help";
constexpr int HelpWidth = 560;
constexpr int HelpHeight = 480;
// Narrower or lower than this the help is not worth reading.
constexpr int MinimumHelpWidth = 300;
constexpr int MinimumHelpHeight = 200;
constexpr int HelpTextId = 1;
constexpr int HelpTextMargin = 10;
constexpr long MaxHelpFileBytes = 16L * 1024 * 1024;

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
    const std::string text = std::string("The help file ") + what + ":\r\n" +
                             DataPaths.helpFile + "\r\n\r\nReinstall Tarnwick to restore it.";
    SetWindowTextW(helpText, WideForDisplay(text.c_str()).c_str());
}

enum class ReadResult { Read, NotOpened, NotRead };

ReadResult ReadHelpFile(std::string* document) {
    document->clear();
    FILE* file = PlatformOpenFile(DataPaths.helpFile, "rb");
    if (file == nullptr) {
        return ReadResult::NotOpened;
    }
    ReadResult result = ReadResult::NotRead;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0 && size <= MaxHelpFileBytes && std::fseek(file, 0, SEEK_SET) == 0) {
            document->resize(static_cast<size_t>(size));
            if (std::fread(&(*document)[0], 1, document->size(), file) == document->size()) {
                result = ReadResult::Read;
            }
        }
    }
    std::fclose(file);
    if (result != ReadResult::Read) {
        document->clear();
    }
    return result;
}

bool LooksLikeRichText(const std::string& document) {
    return document.compare(0, 5, "{\\rtf") == 0;
}

// The readable text of a rich-text document, for the plain edit box: paragraphs
// become lines, escapes become their characters, and the tables of fonts and
// colours, pictures and other hidden groups are left out.
std::string RichTextToPlainText(const std::string& rtf) {
    static const char* const HiddenGroups[] = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer",
        "headerl", "headerr", "headerf", "footerl", "footerr", "footerf", "object",
        "fldinst", "listtable", "listoverridetable", "themedata", "generator",
    };
    std::string text;
    std::vector<bool> outerSkip;
    bool skip = false;
    int fallbackToSkip = 0;  // characters that stand in for a \u character
    size_t i = 0;
    const size_t n = rtf.size();

    auto emit = [&](char c) {
        if (fallbackToSkip > 0) {
            --fallbackToSkip;
        } else if (!skip) {
            text += c;
        }
    };

    while (i < n) {
        const char c = rtf[i];
        if (c == '{') {
            outerSkip.push_back(skip);
            ++i;
        } else if (c == '}') {
            if (!outerSkip.empty()) {
                skip = outerSkip.back();
                outerSkip.pop_back();
            }
            fallbackToSkip = 0;
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else if (c != '\\') {
            emit(c);
            ++i;
        } else if (i + 1 >= n) {
            ++i;
        } else {
            const char symbol = rtf[i + 1];
            if (symbol == '\\' || symbol == '{' || symbol == '}') {
                emit(symbol);
                i += 2;
            } else if (symbol == '\'') {
                if (i + 3 < n && std::isxdigit(static_cast<unsigned char>(rtf[i + 2])) &&
                    std::isxdigit(static_cast<unsigned char>(rtf[i + 3]))) {
                    emit(static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16)));
                    i += 4;
                } else {
                    i += 2;
                }
            } else if (symbol == '*') {
                skip = true;
                i += 2;
            } else if (symbol == '~') {
                emit(' ');
                i += 2;
            } else if (symbol == '_') {
                emit('-');
                i += 2;
            } else if (symbol == '\r' || symbol == '\n') {
                if (!skip) text += "\r\n";
                i += 2;
            } else if (!std::isalpha(static_cast<unsigned char>(symbol))) {
                i += 2;  // other control symbols show nothing
            } else {
                size_t end = i + 1;
                while (end < n && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
                const std::string word = rtf.substr(i + 1, end - i - 1);
                size_t paramEnd = end;
                if (paramEnd < n && rtf[paramEnd] == '-') ++paramEnd;
                while (paramEnd < n && std::isdigit(static_cast<unsigned char>(rtf[paramEnd]))) {
                    ++paramEnd;
                }
                const std::string param = rtf.substr(end, paramEnd - end);
                i = paramEnd;
                if (i < n && rtf[i] == ' ') ++i;

                bool hidden = false;
                for (const char* group : HiddenGroups) {
                    if (word == group) hidden = true;
                }
                if (hidden) {
                    skip = true;
                } else if (skip) {
                    // inside a hidden group nothing shows
                } else if (word == "par" || word == "line" || word == "sect" || word == "page") {
                    text += "\r\n";
                } else if (word == "tab") {
                    text += '\t';
                } else if (word == "bullet") {
                    text += '\x95';
                } else if (word == "endash") {
                    text += '\x96';
                } else if (word == "emdash") {
                    text += '\x97';
                } else if (word == "lquote") {
                    text += '\x91';
                } else if (word == "rquote") {
                    text += '\x92';
                } else if (word == "ldblquote") {
                    text += '\x93';
                } else if (word == "rdblquote") {
                    text += '\x94';
                } else if (word == "u" && !param.empty() && param != "-") {
                    long code = std::strtol(param.c_str(), nullptr, 10);
                    if (code < 0) code += 65536;
                    text += code < 256 ? static_cast<char>(code) : '?';
                    fallbackToSkip = 1;
                }
            }
        }
    }
    return text;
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
    const ReadResult result = ReadHelpFile(&document);
    if (result == ReadResult::NotOpened) {
        ShowHelpFileMessage("could not be opened");
    } else if (result == ReadResult::NotRead || !LooksLikeRichText(document)) {
        ShowHelpFileMessage("could not be read");
    } else if (!helpTextIsRich) {
        SetWindowTextA(helpText, RichTextToPlainText(document).c_str());
    } else {
        MemoryStream stream = {&document, 0};
        EDITSTREAM editStream = {};
        editStream.dwCookie = reinterpret_cast<DWORD_PTR>(&stream);
        editStream.pfnCallback = ReadFromMemory;
        SendMessageA(helpText, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&editStream));
        if (editStream.dwError != 0 || GetWindowTextLengthA(helpText) == 0) {
            ShowHelpFileMessage("could not be read");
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
            0, HelpClassName, HelpCaption, WS_OVERLAPPEDWINDOW,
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
