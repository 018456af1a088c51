/*
 * Builds a window class description from the program's shared defaults and hands it back by value;
 * registering it, and choosing its background and menu, is left to the caller.
 */
#include "shell/program_window.h"

#include "resources/resource_ids.h"
#include "shell/shell_resources.h"

WNDCLASSEXA ProgramWindowClass(const char* name, WNDPROC procedure) {
    HINSTANCE instance = ShellResources.instance;
    // Zero-initialised, so the background brush, the menu name and the extra bytes stay empty
    // until the caller fills them.
    WNDCLASSEXA windowClass{};
    // RegisterClassExA needs cbSize set to the structure's size.
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = name;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_TARNWICK));
    // Shared: the system keeps one copy, so nothing needs freeing.
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageA(instance, MAKEINTRESOURCEA(IDI_TARNWICK), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    // A null instance selects the system's predefined cursor rather than one from the program's
    // resources.
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    return windowClass;
}
