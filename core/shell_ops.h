// What the game core asks of the front end. The board's drawing (and the entry
// line's hover area) is the picture's, defined once in picture/ for both front ends;
// the rest each front end defines. The unit tests link recording doubles instead,
// so the order of calls is testable.
#pragma once

#include <cstdint>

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
void SetTitle(const char* text);
void SetCommandEnabled(int32_t command, bool enabled);
void StartClockTimer();
void StopClockTimer();
void PlayCue(SoundCue cue);
void StopCues();
void UpdateEntryHelpArea();
void RefreshHoverHelp();

// A modal notice titled "Tarnwick" with the exclamation icon; the clocks do not
// count while it is open.
void ShowNotice(const char* text);
