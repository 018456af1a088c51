// The yardstick for Tarnwick's start-up: a program that only opens a window of
// the main window's size and waits in its message loop.
#include <windows.h>

namespace {

// WM_DESTROY posts the quit message that ends the loop in WinMain. Every other message gets the
// default handling.
LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.hbrBackground = HBRUSH(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = "BareWindow";
    if (!RegisterClassExA(&windowClass)) return 0;
    // The client height plus the caption and twice the menu height, so the outer size matches the
    // main window's.
    int height = 468 + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYMENU);
    HWND window = CreateWindowExA(0, "BareWindow", "Bare window", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 668, height, nullptr, nullptr, instance, nullptr);
    if (!window) return 0;
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    // GetMessageA returns 0 on WM_QUIT and -1 on error. Either one ends the loop.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
