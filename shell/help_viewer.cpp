// The help viewer: a modeless window owned by the main window that shows the help
// document (rich text) read-only. The clocks keep running while it is open.
#include <windows.h>

#include <richedit.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "files/data_paths.h"
#include "files/platform.h"
#include "shell/dialogs.h"
#include "shell/shell_resources.h"

namespace {

constexpr char HelpClassName[] = "TarnwickHelp";
constexpr char HelpCaption[] = "Tarnwick Help";
constexpr int HelpWidth = 560;
constexpr int HelpHeight = 480;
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

std::string HelpFileMessage(const char* what) {
    return std::string("The help file ") + what + ":\r\n" + DataPaths.helpFile +
           "\r\n\r\nReinstall Tarnwick to restore it.";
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
        SetWindowTextA(helpText, HelpFileMessage("could not be opened").c_str());
    } else if (result == ReadResult::NotRead || !LooksLikeRichText(document)) {
        SetWindowTextA(helpText, HelpFileMessage("could not be read").c_str());
    } else if (!helpTextIsRich) {
        SetWindowTextA(helpText, RichTextToPlainText(document).c_str());
    } else {
        MemoryStream stream = {&document, 0};
        EDITSTREAM editStream = {};
        editStream.dwCookie = reinterpret_cast<DWORD_PTR>(&stream);
        editStream.pfnCallback = ReadFromMemory;
        SendMessageA(helpText, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&editStream));
        if (editStream.dwError != 0 || GetWindowTextLengthA(helpText) == 0) {
            SetWindowTextA(helpText, HelpFileMessage("could not be read").c_str());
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
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = HelpWindowProc;
    windowClass.hInstance = ShellResources.instance;
    windowClass.hIcon = LoadIconA(ShellResources.instance, MAKEINTRESOURCEA(106));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageA(ShellResources.instance, MAKEINTRESOURCEA(106), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = HelpClassName;
    registered = RegisterClassExA(&windowClass) != 0;
    return registered;
}

// Beside the game when the screen has room, so the board stays in view;
// otherwise against the right edge of the screen, covering as little as it can.
POINT HelpWindowPlace() {
    RECT workArea;
    RECT game;
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0) ||
        !GetWindowRect(ShellResources.mainWindow, &game)) {
        return {CW_USEDEFAULT, CW_USEDEFAULT};
    }
    POINT place = {game.right, game.top};
    if (place.x + HelpWidth > workArea.right) {
        place.x = workArea.right - HelpWidth;
    }
    if (place.x < workArea.left) {
        place.x = workArea.left;
    }
    if (place.y + HelpHeight > workArea.bottom) {
        place.y = workArea.bottom - HelpHeight;
    }
    if (place.y < workArea.top) {
        place.y = workArea.top;
    }
    return place;
}

}  // namespace

void ShowHelpContents() {
    if (helpWindow == nullptr) {
        if (!RegisterHelpClass()) {
            return;
        }
        const POINT place = HelpWindowPlace();
        helpWindow = CreateWindowExA(0, HelpClassName, HelpCaption, WS_OVERLAPPEDWINDOW, place.x,
                                     place.y, HelpWidth, HelpHeight, ShellResources.mainWindow,
                                     nullptr, ShellResources.instance, nullptr);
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
