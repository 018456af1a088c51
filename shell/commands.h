// The menu commands of the main window.
#pragma once

#include <windows.h>

#include "core/game_state.h"
#include "core/shell_ops.h"

// WM_COMMAND: carries out the command in the low word of wParam; an id without a
// handler goes to DefWindowProcA.
LRESULT HandleCommand(HWND window, WPARAM wParam, LPARAM lParam);

// The status bar's second part names the puzzle on the board (none before the first).
void ShowPuzzleOnBoard();

// Runs a modal dialog or prompt with the clocks stopped, and starts them again
// afterwards if a puzzle is running then (a dialog may have started one).
template <typename Open>
void WithClocksStopped(Open open) {
    if (GameState.running) {
        StopClockTimer();
    }
    open();
    if (GameState.running) {
        StartClockTimer();
    }
}
