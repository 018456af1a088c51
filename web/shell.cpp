// The window's side of the game for the browser: the operations of core/shell_ops.h
// that are not drawing, the menu commands and the hover help.
#include "web/shell.h"

#include "core/checking.h"
#include "core/entry.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/shell_ops.h"
#include "core/startup.h"
#include "core/statistics.h"
#include "core/texts.h"
#include "files/platform.h"
#include "files/settings_file.h"
#include "picture/picture.h"
#include "resources/resource_ids.h"
#include "web/page.h"

namespace {

// Where the pointer last was over the picture, for RefreshHoverHelp.
bool pointerOverPicture = false;
int32_t pointerX = 0;
int32_t pointerY = 0;

int modalDepth = 0;
bool ended = false;

// The commands the core enables and grays; the rest stay enabled.
bool newPuzzleEnabled = true;
bool pauseEnabled = false;
bool solveEnabled = false;
bool dayPuzzleEnabled = true;
bool anotherPuzzleEnabled = true;

bool* EnabledFlag(int32_t command) {
    switch (command) {
    case CMD_NEW_PUZZLE:
        return &newPuzzleEnabled;
    case CMD_PAUSE_RESUME:
        return &pauseEnabled;
    case CMD_SOLVE_PUZZLE:
        return &solveEnabled;
    case CMD_PUZZLE_OF_THE_DAY:
        return &dayPuzzleEnabled;
    case CMD_ANOTHER_PUZZLE:
        return &anotherPuzzleEnabled;
    default:
        return nullptr;
    }
}

// A command whose box stops the clocks until it closes.
void OpenModalCommand(int32_t command) {
    OpenModal();
    PageOpenDialog(command);
}

}  // namespace

void OpenModal() {
    if (modalDepth++ == 0 && GameState.running) {
        StopClockTimer();
    }
}

void CloseModal() {
    if (modalDepth > 0) {
        --modalDepth;
    }
    if (modalDepth == 0 && GameState.running && !ended) {
        StartClockTimer();
    }
}

bool IsCommandEnabled(int32_t command) {
    const bool* flag = EnabledFlag(command);
    return flag == nullptr || *flag;
}

void DispatchCommand(int32_t command) {
    if (ended || !IsCommandEnabled(command)) {
        return;
    }
    switch (command) {
    case CMD_NEW_PUZZLE:
        NewPuzzle();
        ShowPuzzleOnBoard();
        return;
    case CMD_PUZZLE_OF_THE_DAY:
        DealPuzzleOfTheDay();
        ShowPuzzleOnBoard();
        return;
    case CMD_ANOTHER_PUZZLE:
        DealAnotherPuzzle();
        ShowPuzzleOnBoard();
        return;
    case CMD_PAUSE_RESUME:
        TogglePause();
        return;
    case CMD_SOLVE_PUZZLE:
        SolvePuzzle();
        return;
    case CMD_EXIT:
        if (Settings.askToQuit) {
            OpenModalCommand(command);  // the quit question
        } else {
            EndGame(PageEndExit);
        }
        return;
    case CMD_HELP:
        PageShowHelp();  // beside the game: the clocks go on
        return;
    case CMD_OPTIONS:
    case CMD_ABOUT:
    case CMD_CONTACT_EMAIL:
    case CMD_CONTACT_WEB:
    case CMD_VIEW_LOG:
    case CMD_EXTEND_DICTIONARY:
    case CMD_QUICK_PLAY:
    case CMD_STATISTICS:
    case CMD_HOW_TO_PLAY:
        OpenModalCommand(command);
        return;
    default:
        return;
    }
}

void ShowPuzzleOnBoard() { PageShowPuzzle(PuzzleOnBoardText().c_str()); }

void PointerAt(int32_t x, int32_t y) {
    pointerOverPicture = true;
    pointerX = x;
    pointerY = y;
    PageSetStatus(HoverHelpText(x, y));
}

void TapAt(int32_t x, int32_t y) {
    PointerAt(x, y);
    const int32_t row = BoardRowAt(x, y);
    if (ended || row < 0) {
        return;
    }
    // The arrow keys' own rules decide whether and how far the selection may move.
    while (GameState.selectedRow != row) {
        const int32_t before = GameState.selectedRow;
        HandleKeyDown(row < before ? KEY_UP : KEY_DOWN);
        if (GameState.selectedRow == before) {
            return;
        }
    }
}

void PointerLeft() { pointerOverPicture = false; }

void EndGame(bool fatal) {
    if (ended) {
        return;
    }
    ended = true;
    StopClockTimer();
    RecordPuzzleLeftAtExit();
    if (TakeSettingsToSave()) {
        SaveSettings(Settings);
    }
    PageCloseHelp();
    PageEnd(fatal);
}

bool GameEnded() { return ended; }

// --- The operations the game core calls ------------------------------------------

void SetTitle(const char* text) { PageSetTitle(text); }

void SetCommandEnabled(int32_t command, bool enabled) {
    bool* flag = EnabledFlag(command);
    if (flag != nullptr) {
        *flag = enabled;
    }
    PageSetCommandEnabled(command, enabled);
}

void StartClockTimer() {
    if (!ended) {
        PageStartTimer(ClockTimerPeriodMs);
    }
}

void StopClockTimer() { PageStopTimer(); }

void PlayCue(SoundCue cue) { PagePlaySound(static_cast<int32_t>(cue)); }
void StopCues() { PageStopSounds(); }

void RefreshHoverHelp() {
    if (pointerOverPicture) {
        PageSetStatus(HoverHelpText(pointerX, pointerY));
    }
}

void ShowNotice(const char* text) {
    OpenModal();
    PageMessage(text, Texts::MessageCaption, MsgOk | MsgIconExclamation);
}
