// What the C++ side asks of the page besides drawing (picture/canvas.h, defined in
// web/canvas.cpp): the title, message and status lines, the menu states, the clock
// timer, the sounds and the dialogs.
// Defined in page.cpp as calls into the page's script (window.tarnwick, web/page/game/bridge.js).
#pragma once

#include <cstdint>

// Each is a call into the page's script, made by EM_JS in page.cpp, hence C names.
extern "C" {
// The title: the game's name and its notice ("" for none), apart.
void PageSetTitle(const char* name, const char* notice);
void PageSetStatus(const char* text);
void PageSetCommandEnabled(int32_t command, bool enabled);
void PageStartTimer(int32_t periodMs);
void PageStopTimer();
void PagePlaySound(int32_t id);
void PageStopSounds();
// Which puzzle is on the board (empty before the first).
void PageShowPuzzle(const char* text);

// Opens a box of core/shell_ops.h (Box); the page calls WebModalClosed when it closes.
void PageOpenBox(int32_t box);
// A message box: queued, modal over whatever is open; WebModalClosed when it closes.
void PageMessage(const char* text, const char* caption, uint32_t flags);
void PageShowHelp();
void PageCloseHelp();
// The game has ended, by Exit or after a fatal error: the page stops taking input.
void PageEnd(bool fatal);
// The player has solved the puzzle: the page shows its solved panel with this record
// (web/shell.cpp's SolvedRecord).
void PageSolved(const char* record);
// Copy result: the text to the clipboard, and a word of how that went.
void PageCopy(const char* text);
}
// PageEnd's flag.
constexpr bool PageEndFatal = true;
constexpr bool PageEndExit = false;

// The page's own surface beside picture/canvas.h's: the entry line's strip as the
// window shows it without the cursor's box (web/canvas.cpp).
constexpr int UnderCursorSurface = 2;

// A data file was written: the page saves the data folder to the browser's storage
// once the page's call into the program that wrote it returns (at once outside one).
void PageFileWritten();

// Held by every call from the page into the program (web/main.cpp): whatever files
// one call writes (a solving Enter writes the log and the statistics) go to the
// storage together, in one save asked for before the call returns, so that a tab
// closed a moment later keeps all of them or, should the save fail, none.
class PageCall {
public:
    PageCall();
    ~PageCall();
    PageCall(const PageCall&) = delete;
    PageCall& operator=(const PageCall&) = delete;
};
