// The program's one top-level window: start-up, the window procedure and the
// message loop. WinMain is StartTarnwick followed by RunMessageLoop; a test process
// can start the same program in itself the same way.
#pragma once

#include <windows.h>

constexpr char MainWindowClass[] = "ProgName";
constexpr int MainWindowWidth = 668;  // outer width; the client area is 662 wide
constexpr int BoardPictureHeight = 468;

// Loads the resources, registers the class, creates and shows the main window and
// loads the dictionaries. Returns false when the class cannot be registered or the
// window closed during its creation (the screen is too small): the program then
// ends with code 0. When a dictionary is missing the window has been destroyed and
// true is returned: the message loop then ends at once with the quit message.
bool StartTarnwick(HINSTANCE instance, int showCommand);

// Runs until WM_QUIT, translating the function-key accelerators; returns the
// quit message's code.
int RunMessageLoop();

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StatusBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The outer height of the main window: the board picture, a caption and room for
// the menu bar and the status bar.
int MainWindowHeight();

// The display scale of the window's monitor, in dots per inch (96 is 100 percent).
UINT WindowDpi(HWND window);
// The main window's outer size: at 100 percent 668 wide and MainWindowHeight high;
// at another scale the size it was given for its picture there.
SIZE MainWindowSize(HWND window);
