// What every top-level window of the program shares: its class starts with the
// program's icon at both sizes and the arrow cursor.
#pragma once

#include <windows.h>

// A class for RegisterClassExA, redrawn whole when resized; the caller adds its
// background and menu.
WNDCLASSEXA ProgramWindowClass(const char* name, WNDPROC procedure);
