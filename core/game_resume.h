// The browser's game in progress: the puzzle on the board is kept in a file of its own
// (files/game_in_progress.h) after every change, and a page that starts again brings
// it back as it was, with nothing recorded as left.
#pragma once

#include <cstdint>

#include "files/game_in_progress.h"

// The puzzle on the board and how far the player has got. Only meaningful once a
// puzzle has been dealt.
SavedGame CaptureGameInProgress();

enum class ResumeResult : int32_t {
    Restored,       // the game is on the board again, its clocks running (or paused)
    NothingKept,    // no file, or no puzzle in it
    Damaged,        // the file was told as damaged; nothing restored
    Finished,       // its puzzle ended (solved or given up, here or in another tab)
    OtherOptions,   // its options are not the settings' (changed since): left alone
    PuzzleOnBoard,  // a puzzle is already in play: it is not replaced
};

// Puts the kept game on the board: the same puzzle, letters, marks, key column,
// selected row, guesses and clocks, and the game paused if it was. Its statistics
// record as left, made when the page was hidden, is the one its ending will replace.
// A puzzle of an earlier day comes back as that day's puzzle.
ResumeResult RestoreGameInProgress(const SavedGame& game);

// Writes the file whole for the puzzle on the board: when the page is hidden, with
// the clocks as they stand. Nothing before the first puzzle. False when nothing was
// written.
bool SaveGameInProgress();
// After each call of the page that takes input (a key, a tap, a command, a box that
// closes): the file is written whole when the game differs from the one last kept
// in more than its clocks, so an accepted guess or a command is kept at once and a
// key that changed nothing writes nothing. The Windows program never calls it: it
// starts a left puzzle again rather than bringing it back.
void KeepGameInProgress();

// Start-up, after StartUpPuzzlesAndStatistics: reads the file and restores its game.
ResumeResult ResumeGameInProgressAtStartUp();

// A browser tab takes the game back from another tab, whose files it has read again:
// its own board is stale, so the board becomes what the file says, whatever was on
// it. The game in progress comes back as a start-up brings it back; a day's puzzle
// that ended there is shown as it ended; anything else leaves the welcome board.
// Nothing is recorded for what this tab had on its board: the other tab played it on.
ResumeResult ShowGameFromFiles();
