// The window's side of the game for the browser: the operations of core/shell_ops.h
// that are not drawing, the hover help and taps.
#include "web/shell.h"

#include "core/commands.h"
#include "core/entry.h"
#include "core/game_flow.h"
#include "core/shell_ops.h"
#include "core/solved_summary.h"
#include "core/texts.h"
#include "files/platform.h"
#include "picture/picture.h"
#include "web/json.h"
#include "web/page.h"

namespace {

// Where the pointer last was over the picture, for RefreshHoverHelp.
bool pointerOverPicture = false;
int32_t pointerX = 0;
int32_t pointerY = 0;

// The solved panel's record:
//   {"puzzle":"Puzzle of the day 2026-12-13","title":"Puzzle of the day #1 (2026-12-13)",
//    "day":true,"keyWord":"DEW","time":"2:15","guesses":5,"streak":1,"share":"..."}
std::string SolvedRecord() {
    const SolvedSummary summary = SummariseSolvedPuzzle();
    JsonWriter json;
    json.Open('{')
        .Field("puzzle", summary.puzzle)
        .Field("title", summary.title)
        .Field("day", summary.day)
        .Field("keyWord", summary.keyWord)
        .Field("time", summary.time)
        .Field("guesses", summary.guesses)
        .Field("streak", summary.streak)
        .Field("share", summary.share)
        .Close('}');
    return json.Text();
}

}  // namespace

void PointerAt(int32_t x, int32_t y) {
    pointerOverPicture = true;
    pointerX = x;
    pointerY = y;
    PageSetStatus(HoverHelpText(x, y));
}

void TapAt(int32_t x, int32_t y) {
    PointerAt(x, y);
    if (!GameEnded()) {
        SelectRow(BoardRowAt(x, y));
    }
}

void PointerLeft() { pointerOverPicture = false; }

void EndGame(bool fatal) {
    if (GameEnded()) {
        return;
    }
    ShutDownGame();
    PageCloseHelp();
    PageEnd(fatal);
}

// --- The operations the game core calls ------------------------------------------

// The page shows the notice apart from the name: no padding.
void SetTitle(const char* name, const char* notice, int32_t) { PageSetTitle(name, notice); }

void SetCommandEnabled(int32_t command, bool enabled) { PageSetCommandEnabled(command, enabled); }

void StartClockTimer() {
    if (!GameEnded()) {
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

// The page calls WebModalClosed when a box closes.
void ShowNotice(const char* text) {
    PageMessage(text, Texts::MessageCaption, MsgOk | MsgIconExclamation);
}

void OpenBox(Box box) { PageOpenBox(static_cast<int32_t>(box)); }
void ShowHelp() { PageShowHelp(); }
void ShowPuzzleName(const char* name) { PageShowPuzzle(name); }
void ShowPuzzleSolved() { PageSolved(SolvedRecord().c_str()); }
void CopyToClipboard(const char* text) { PageCopy(text); }
void EndProgram() { EndGame(PageEndExit); }
std::string WindowPositionText() { return ""; }
