// What the game core asks of the front end. The board's drawing (and the entry
// line's hover area) is the picture's, defined once in picture/ for both front ends;
// the rest each front end defines. The unit tests link recording doubles instead,
// so the order of calls is testable.
#pragma once

#include <cstdint>
#include <string>

#include "core/sound_cues.h"

// Board rendering. Each reads GameState; markers and the cursor are drawn at the
// current selectedRow / cursorColumn, so callers clear before they move.
void DrawEntrySquare(int32_t column);
void DrawEntryLine();
void DrawEntryLetters();
void BlankEntryLetters();
void DrawCursor();
void EraseCursor();
void BlankBoard();
void DrawBoardLetters();
void DrawBoard();
void DrawRowClues();
void ClearRowMarkers();
void DrawGameClock();
void DrawWordClock();
void DrawBlankClocks();

// Window, menu, timer, sound, status-bar help.
// The title: the game's name and a notice beside it ("" for none). The Windows title
// pushes the notice right with indent spaces (TitleText); the page shows it apart.
void SetTitle(const char* name, const char* notice, int32_t indent);
void SetCommandEnabled(int32_t command, bool enabled);
void StartClockTimer();
void StopClockTimer();
void PlayCue(SoundCue cue);
void StopCues();
void UpdateEntryHelpArea();
void RefreshHoverHelp();

// A modal notice titled "Tarnwick" with the exclamation icon. The core has counted
// it open (BoxOpened); the front end calls BoxClosed when it closes.
void ShowNotice(const char* text);

// The boxes a command opens, by name: the enum, the page's constants and the test
// double's names are made from this list.
#define TARNWICK_BOXES(X) \
    X(Options)            \
    X(Dictionary)         \
    X(Log)                \
    X(QuickPlay)          \
    X(HowToPlay)          \
    X(About)              \
    X(ContactEmail)       \
    X(ContactWeb)         \
    X(Statistics)         \
    X(QuitQuestion)       \
    X(SolveQuestion)
#define TARNWICK_BOX_ENUMERATOR(name) name,
enum class Box : int32_t { TARNWICK_BOXES(TARNWICK_BOX_ENUMERATOR) };
#undef TARNWICK_BOX_ENUMERATOR
// Opens a modal box. The core has counted it open (BoxOpened); the front end calls
// BoxClosed when it closes (Windows: when the box returns).
void OpenBox(Box box);
// The help document, beside the game: the clocks go on.
void ShowHelp();

// Which puzzle is on the board ("Puzzle 17"), once it is dealt.
void ShowPuzzleName(const char* name);
// The puzzle on the board was solved: just now, after its log line, its record and
// the board's last drawing, or earlier, a day's puzzle shown again as it ended. The
// front end shows the result (SummariseSolvedPuzzle).
void ShowPuzzleSolved();
// Puts the text on the clipboard (Copy result).
void CopyToClipboard(const char* text);
// Quitting was asked for and not refused: the front end closes its help and ends
// the program, which runs ShutDownGame on its way out.
void EndProgram();
// The settings file's Position text for the window as it stands; "" for none.
std::string WindowPositionText();
