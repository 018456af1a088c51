// Tarnwick's entry point.
#include <windows.h>

#include "shell/main_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // A failed start returns 0 at once, before any message loop runs.
    if (!StartTarnwick(instance, showCommand)) {
        return 0;
    }
    // The loop's result becomes the program's exit code.
    return RunMessageLoop();
}
