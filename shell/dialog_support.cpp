/*
 * Runs a dialog template from the program's own module, owned by the main window, with no creation
 * parameter.
 */
#include "shell/dialog_support.h"

#include "shell/shell_resources.h"

INT_PTR RunDialog(const char* templateName, DLGPROC procedure) {
    return DialogBoxParamA(ShellResources.instance, templateName, ShellResources.mainWindow,
                           procedure, 0);
}
