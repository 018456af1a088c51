// Start-up, the main window's life (create, close, destroy), its message dispatch
// and the message loop.
#include "shell/main_window.h"

#include <commctrl.h>

#include "core/commands.h"
#include "core/entry.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/shell_ops.h"
#include "core/startup.h"
#include "core/texts.h"
#include "files/dictionary.h"
#include "files/platform.h"
#include "picture/picture.h"
#include "resources/layout.h"
#include "resources/resource_ids.h"
#include "shell/commands.h"
#include "shell/dialogs.h"
#include "shell/gdi_canvas.h"
#include "shell/hover_help.h"
#include "shell/program_window.h"
#include "shell/shell_resources.h"
#include "shell/sound.h"
#include "shell/window_position.h"

ShellResourcesRecord ShellResources{};

namespace {

constexpr char MenuAndAccelerators[] = RESOURCE_NAME(MENU_TARNWICK);
constexpr int PuzzleMenuPosition = 1;
constexpr int MinimumScreenWidth = 800;
constexpr int DefaultDpi = 96;

// The system's calls for a window's own scale came with Windows 10; older systems
// have one scale for the whole screen.
template <typename Function>
Function User32Function(const char* name) {
    HMODULE user32 = GetModuleHandleA("user32.dll");
    return user32 != nullptr ? reinterpret_cast<Function>(
                                   reinterpret_cast<void*>(GetProcAddress(user32, name)))
                             : nullptr;
}

struct BitmapSlot {
    const char* name;
    HBITMAP* handle;
};

const BitmapSlot bitmapSlots[] = {
    {RESOURCE_NAME(BITMAP_LETTER_BAR), &ShellResources.letterBar},
    {RESOURCE_NAME(BITMAP_LETTER_BAR_LEFT), &ShellResources.letterBarL},
    {RESOURCE_NAME(BITMAP_LETTER_BAR_RIGHT), &ShellResources.letterBarR},
    {RESOURCE_NAME(BITMAP_LETTERS), &ShellResources.letters},
    {RESOURCE_NAME(BITMAP_CURSOR_HORIZONTAL), &ShellResources.cursorHorizontal},
    {RESOURCE_NAME(BITMAP_CURSOR_VERTICAL), &ShellResources.cursorVertical},
    {RESOURCE_NAME(BITMAP_POINTER), &ShellResources.pointer},
    {RESOURCE_NAME(BITMAP_TOP_BAR), &ShellResources.topBar},
    {RESOURCE_NAME(BITMAP_BOTTOM_BAR), &ShellResources.bottomBar},
    {RESOURCE_NAME(BITMAP_LEFT_BAR), &ShellResources.leftBar},
    {RESOURCE_NAME(BITMAP_RIGHT_BAR), &ShellResources.rightBar},
    {RESOURCE_NAME(BITMAP_CLOCK_GAME), &ShellResources.clockGame},
    {RESOURCE_NAME(BITMAP_CLOCK_WORD), &ShellResources.clockWord},
    {RESOURCE_NAME(BITMAP_SPACER), &ShellResources.spacer},
    {RESOURCE_NAME(BITMAP_BACKGROUND), &ShellResources.backgroundTile},
};

void LoadBitmaps() {
    for (const BitmapSlot& slot : bitmapSlots) {
        *slot.handle = LoadBitmapA(ShellResources.instance, slot.name);
    }
}

template <typename Handle>
void DeleteAndForget(Handle* handle) {
    if (*handle != nullptr) {
        DeleteObject(*handle);
        *handle = nullptr;
    }
}

void ReleaseBackBuffer() {
    if (ShellResources.backBufferDC != nullptr) {
        if (ShellResources.backBufferDefault != nullptr) {
            SelectObject(ShellResources.backBufferDC, ShellResources.backBufferDefault);
            ShellResources.backBufferDefault = nullptr;
        }
        DeleteDC(ShellResources.backBufferDC);
        ShellResources.backBufferDC = nullptr;
    }
    DeleteAndForget(&ShellResources.backBuffer);
}

constexpr DWORD MainWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The outer size whose client area holds the picture at its scale and the status
// bar under it. At 100 percent, the fixed size.
SIZE MainWindowSizeFor(UINT dpi) {
    const ScaledLayout& scale = PictureScale();
    if (scale.Percent() == 100) {
        return SIZE{MainWindowWidth, MainWindowHeight()};
    }
    RECT bar{};
    if (ShellResources.statusBar != nullptr) {
        GetWindowRect(ShellResources.statusBar, &bar);
    }
    RECT outer{0, 0, scale.PictureWidth(), scale.PictureHeight() + (bar.bottom - bar.top)};
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = User32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
    if (adjustForDpi != nullptr) {
        adjustForDpi(&outer, MainWindowStyle, TRUE, 0, dpi);
    } else {
        AdjustWindowRectEx(&outer, MainWindowStyle, TRUE, 0);
    }
    return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

// Takes the picture's scale from the window's display and sizes the window for it;
// the menu bar may wrap at a new scale, so the client area is checked after.
void FitToDisplayScale(HWND window, UINT dpi, const POINT* corner) {
    UsePictureScale(MulDiv(static_cast<int>(dpi), 100, DefaultDpi));
    if (PictureScale().Percent() == 100 && corner == nullptr) {
        return;
    }
    const SIZE size = MainWindowSizeFor(dpi);
    RECT now;
    GetWindowRect(window, &now);
    const POINT at = corner != nullptr ? *corner : POINT{now.left, now.top};
    SetWindowPos(window, nullptr, at.x, at.y, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(window, &client);
    RECT bar{};
    if (ShellResources.statusBar != nullptr) {
        SendMessageA(ShellResources.statusBar, WM_SIZE, 0, 0);
        GetWindowRect(ShellResources.statusBar, &bar);
    }
    const int missing = PictureScale().PictureHeight() + (bar.bottom - bar.top) - client.bottom;
    if (missing != 0 && PictureScale().Percent() != 100) {
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy + missing,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        if (ShellResources.statusBar != nullptr) {
            SendMessageA(ShellResources.statusBar, WM_SIZE, 0, 0);
        }
    }
}

// Start-up's steps of the window's own, and again at a new display scale: the back
// buffer at the picture's scale, the remembered position, the clocks' font.
void PrepareBackBuffer() {
    HWND window = ShellResources.mainWindow;
    HDC windowDC = GetDC(window);
    ShellResources.backBufferDC = CreateCompatibleDC(windowDC);
    const ScaledLayout& scale = PictureScale();
    ShellResources.backBuffer = CreateCompatibleBitmap(
        windowDC, scale.X(BackBufferWidth), scale.Y(BackBufferHeight));
    ReleaseDC(window, windowDC);
    if (ShellResources.backBufferDC != nullptr && ShellResources.backBuffer != nullptr) {
        ShellResources.backBufferDefault =
            SelectObject(ShellResources.backBufferDC, ShellResources.backBuffer);
    }
}

void PlaceMainWindow() {
    RestoreWindowPosition(ShellResources.mainWindow);
}

void PrepareClockFont() {
    ShellResources.clockFont =
        CreateFontA(Layout::ScaledLength(Layout::ClockFontHeight, PictureScale().Art().percent), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    VARIABLE_PITCH | FF_SWISS, "ARIAL");
}

// WM_DPICHANGED: the window went to a display of another scale. The picture, its
// back buffer and the clock font are made again at the new scale; the window takes
// the corner the system suggests and the size the picture needs there.
void ChangeDisplayScale(HWND window, UINT dpi, const RECT* suggested) {
    const POINT corner{suggested->left, suggested->top};
    FitToDisplayScale(window, dpi, &corner);
    if (ShellResources.backBuffer != nullptr) {
        ReleaseBackBuffer();
        PrepareBackBuffer();
        BuildBackBuffer();
    }
    if (ShellResources.clockFont != nullptr) {
        DeleteAndForget(&ShellResources.clockFont);
        PrepareClockFont();
    }
    // The status bar's parts are set in pixels: the puzzle's name (or its result)
    // moves with the window.
    RelayOutStatusBar();
    InvalidateRect(window, nullptr, TRUE);
}

bool RegisterMainWindowClass() {
    // A class left by an earlier start in this same process (a test's) would hold
    // the brush that start deleted.
    UnregisterClassA(MainWindowClass, ShellResources.instance);

    WNDCLASSEXA windowClass = ProgramWindowClass(MainWindowClass, MainWindowProc);
    windowClass.hbrBackground = ShellResources.backgroundBrush;
    windowClass.lpszMenuName = MenuAndAccelerators;
    return RegisterClassExA(&windowClass) != 0;
}

void CreateStatusBar(HWND window) {
    ShellResources.statusBar =
        CreateStatusWindowA(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | CCS_BOTTOM, Texts::Welcome,
                            window, STATUS_BAR_ID);
    if (ShellResources.statusBar != nullptr) {
        ShellResources.statusBarPreviousProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
            ShellResources.statusBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StatusBarProc)));
    }
}

// A close that came while a box was up; it is carried out once the box has gone.
bool closeWaiting = false;

// WM_CREATE. Returns -1 to close the window at once (the screen is too small, or
// the working directory's paths too long).
LRESULT CreateMainWindow(HWND window) {
    ShellResources.mainWindow = window;
    PlatformSetMainWindow(window);
    closeWaiting = false;

    ShellResources.puzzleMenu = GetSubMenu(GetMenu(window), PuzzleMenuPosition);

    HDC screen = GetDC(window);
    const int screenWidth = GetDeviceCaps(screen, HORZRES);
    ReleaseDC(window, screen);
    if (screenWidth < MinimumScreenWidth) {
        MessageBoxA(window, Texts::ScreenTooSmall, Texts::MessageCaption,
                    MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }

    CreateStatusBar(window);
    FitToDisplayScale(window, WindowDpi(window), nullptr);

    // Paths that would not fit have been reported; the program ends before any
    // file is read or written.
    return StartUpWindow({PrepareBackBuffer, PlaceMainWindow, PrepareClockFont}) ? 0 : -1;
}

// While one of the game's own message boxes or dialogs is up, this window, their
// owner, is disabled, yet the box's own message loop still hands it whatever was
// posted or queued for it: a key pressed just before the box, a menu command, a
// clock tick. None of them may start, end or record a puzzle underneath the box
// (a command handled there would run inside the one that opened the box). Keys,
// commands and ticks are dropped, so the clocks stand still; a close waits.
bool HeldBackByABox(HWND window, UINT message) {
    if (IsWindowEnabled(window)) {
        return false;
    }
    switch (message) {
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_COMMAND:
    case WM_TIMER:
        return true;
    case WM_CLOSE:
        closeWaiting = true;
        return true;
    default:
        return false;
    }
}

void DestroyMainWindow() {
    ShutDownGame();

    DeleteAndForget(&ShellResources.clockFont);
    ReleaseBackBuffer();
    DeleteAndForget(&ShellResources.backgroundBrush);
    ReleaseBitmapSource();
    ReleaseScaledArt();
    for (const BitmapSlot& slot : bitmapSlots) {
        DeleteAndForget(slot.handle);
    }
    PostQuitMessage(0);

    // Nothing may draw on, time or own anything by this window any more.
    ShellResources.mainWindow = nullptr;
    ShellResources.statusBar = nullptr;
    ShellResources.puzzleMenu = nullptr;
    PlatformSetMainWindow(nullptr);
}

}  // namespace

UINT WindowDpi(HWND window) {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = User32Function<DpiForWindow>("GetDpiForWindow");
    if (dpiForWindow != nullptr && window != nullptr) {
        const UINT dpi = dpiForWindow(window);
        if (dpi != 0) {
            return dpi;
        }
    }
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : DefaultDpi;
}

SIZE MainWindowSize(HWND window) {
    RECT rect;
    if (PictureScale().Percent() == 100 || !GetWindowRect(window, &rect)) {
        return MainWindowSizeFor(WindowDpi(window));
    }
    // Sized for its scale when it was created or last moved to another display.
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

int MainWindowHeight() {
    return BoardPictureHeight + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYMENU);
}

bool StartTarnwick(HINSTANCE instance, int showCommand) {
    ShellResources.instance = instance;
    ShellResources.backgroundBrush = CreateSolidBrush(ColourOf(Layout::NavyRgb));
    LoadBitmaps();
    LoadSounds();

    if (!RegisterMainWindowClass()) {
        return false;
    }

    HWND window = CreateWindowExA(0, MainWindowClass, Texts::WindowTitle,
                                  MainWindowStyle,
                                  CW_USEDEFAULT, CW_USEDEFAULT, MainWindowWidth,
                                  MainWindowHeight(), nullptr, nullptr, instance, nullptr);
    InitCommonControls();
    if (window == nullptr) {
        // Closed during its creation; its destroy steps have ended the loop already.
        return false;
    }
    ShellResources.mainWindow = window;

    BuildBackBuffer();
    ShellResources.accelerators = LoadAcceleratorsA(instance, MenuAndAccelerators);

    ShowWindow(window, showCommand);
    UpdateWindow(window);

    if (!StartUpPlay()) {
        // A missing file has been reported; a lack of memory has destroyed the window.
        if (ShellResources.mainWindow != nullptr) {
            DestroyWindow(ShellResources.mainWindow);
        }
        return true;
    }
    StartUpPuzzlesAndStatistics();
    return true;
}

int RunMessageLoop() {
    MSG message;
    int result;
    while ((result = GetMessageA(&message, nullptr, 0, 0)) != 0) {
        if (result == -1) {
            break;
        }
        // The function keys belong to the game's window: a key pressed in the help
        // viewer, a window of its own, stays there.
        const bool forGame = ShellResources.mainWindow != nullptr &&
                             ShellResources.accelerators != nullptr &&
                             GetAncestor(message.hwnd, GA_ROOT) == ShellResources.mainWindow;
        if (!forGame || !TranslateAcceleratorA(ShellResources.mainWindow,
                                               ShellResources.accelerators, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return result == 0 ? static_cast<int>(message.wParam) : 0;
}

// The core knows keys by their virtual-key codes, which WM_KEYDOWN hands on as they are.
static_assert(KEY_BACKSPACE == VK_BACK && KEY_ENTER == VK_RETURN && KEY_SPACE == VK_SPACE &&
              KEY_END == VK_END && KEY_HOME == VK_HOME && KEY_LEFT == VK_LEFT &&
              KEY_UP == VK_UP && KEY_RIGHT == VK_RIGHT && KEY_DOWN == VK_DOWN);

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (HeldBackByABox(window, message)) {
        return 0;
    }
    switch (message) {
    case WM_ENABLE:
        // The last box has closed.
        if (wParam && closeWaiting) {
            closeWaiting = false;
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_CREATE:
        return CreateMainWindow(window);
    case WM_PAINT:
        PaintMainWindow(window);
        return 0;
    case WM_CLOSE:
        RequestQuit();
        return 0;
    case WM_DESTROY:
        DestroyMainWindow();
        return 0;
    case WM_KEYDOWN:
        HandleKeyDown(static_cast<int32_t>(LOWORD(wParam)));
        return 0;
    case WM_CHAR: {
        // Refused typing is consumed; everything else goes on to default processing.
        const bool wasRunning = GameState.running != 0;
        HandleCharacter(static_cast<int32_t>(LOWORD(wParam)));
        if (!wasRunning) {
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    case WM_TIMER:
        if (wParam == static_cast<WPARAM>(ClockTimerId)) {
            ClockTick(ClockTimerId);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_COMMAND:
        return HandleCommand(window, wParam, lParam);
    case WM_MOUSEMOVE:
        ShowHoverHelp();
        return 0;
    case WM_DPICHANGED:
        ChangeDisplayScale(window, HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK StatusBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFOCUS && ShellResources.mainWindow != nullptr) {
        SetFocus(ShellResources.mainWindow);
    }
    return CallWindowProcA(ShellResources.statusBarPreviousProc, window, message, wParam,
                           lParam);
}

void SetTitle(const char* name, const char* notice, int32_t indent) {
    if (ShellResources.mainWindow != nullptr) {
        SetWindowTextA(ShellResources.mainWindow, TitleText(name, notice, indent).c_str());
    }
}
