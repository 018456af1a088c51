// The window's side of the game for the browser: the operations of core/shell_ops.h
// that are not drawing, the menu commands and the hover help.
#include "web/shell.h"

#include "core/checking.h"
#include "core/entry.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/shell_ops.h"
#include "core/startup.h"
#include "core/texts.h"
#include "files/settings_file.h"
#include "resources/layout.h"
#include "resources/resource_ids.h"
#include "web/page.h"

namespace {

constexpr int32_t KeyUp = 38;
constexpr int32_t KeyDown = 40;

struct Area {
    int32_t left, top, right, bottom;
    bool Holds(int32_t x, int32_t y) const {
        return left <= x && x < right && top <= y && y < bottom;
    }
};

struct HoverArea {
    Area area;
    const char* text;
};

// In the order they are tested; the entry line's area is the second and moves.
HoverArea hoverAreas[] = {
    {{69, 123, 593, 409}, Texts::HoverBoard},
    {{188, 19, 474, 67}, Texts::HoverEntryLine},
    {{50, 28, 113, 75}, Texts::HoverGameClock},
    {{546, 28, 609, 75}, Texts::HoverWordClock},
    {{315, 86, 347, 118}, Texts::HoverAboveClue},
    {{315, 414, 347, 446}, Texts::HoverBelowClue},
    {{20, 130, 52, 402}, Texts::HoverDuplicateLetters},
    {{610, 130, 642, 402}, Texts::HoverDuplicateLetters},
};
constexpr int EntryHelpArea = 1;

// Where the pointer last was over the picture, for RefreshHoverHelp.
bool pointerOverPicture = false;
int32_t pointerX = 0;
int32_t pointerY = 0;

int modalDepth = 0;
bool ended = false;

// New puzzle, Pause/Resume and Solve puzzle change state; the rest stay enabled.
bool newPuzzleEnabled = true;
bool pauseEnabled = false;
bool solveEnabled = false;

bool* EnabledFlag(int32_t command) {
    switch (command) {
    case CMD_NEW_PUZZLE:
        return &newPuzzleEnabled;
    case CMD_PAUSE_RESUME:
        return &pauseEnabled;
    case CMD_SOLVE_PUZZLE:
        return &solveEnabled;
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
        OpenModalCommand(command);
        return;
    default:
        return;
    }
}

const char* HoverHelpText(int32_t x, int32_t y) {
    for (const HoverArea& hover : hoverAreas) {
        if (hover.area.Holds(x, y)) {
            return hover.text;
        }
    }
    return Texts::Welcome;
}

void PointerAt(int32_t x, int32_t y) {
    pointerOverPicture = true;
    pointerX = x;
    pointerY = y;
    PageSetStatus(HoverHelpText(x, y));
}

void TapAt(int32_t x, int32_t y) {
    PointerAt(x, y);
    const Area board{Layout::FrameBarX, BoardOriginY, Layout::FrameRightX + CapWidth,
                     BoardOriginY + SquareSize * BoardRows};
    if (ended || !board.Holds(x, y)) {
        return;
    }
    const int32_t row = (y - BoardOriginY) / SquareSize;
    // The arrow keys' own rules decide whether and how far the selection may move.
    while (GameState.selectedRow != row) {
        const int32_t before = GameState.selectedRow;
        HandleKeyDown(row < before ? KeyUp : KeyDown);
        if (GameState.selectedRow == before) {
            return;
        }
    }
}

void PointerLeft() { pointerOverPicture = false; }

void EndGame(const char* reason) {
    if (ended) {
        return;
    }
    ended = true;
    StopClockTimer();
    if (TakeSettingsToSave()) {
        SaveSettings(Settings);
    }
    PageCloseHelp();
    PageEnd(reason);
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

void UpdateEntryHelpArea() {
    const int32_t length = GameState.entryLength;
    hoverAreas[EntryHelpArea].area = Area{324 - 17 * length, 19, 338 + 17 * length, 67};
}

void RefreshHoverHelp() {
    if (pointerOverPicture) {
        PageSetStatus(HoverHelpText(pointerX, pointerY));
    }
}

void ShowNotice(const char* text) {
    OpenModal();
    PageMessage(text, Texts::MessageCaption, 0x30);
}
