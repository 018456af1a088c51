// New puzzle, the clocks, pause and the end of a puzzle.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/texts.h"
#include "files/statistics_file.h"
#include "resources/resource_ids.h"

// Puzzle menu commands.
constexpr int32_t CmdNewPuzzle = CMD_NEW_PUZZLE;
constexpr int32_t CmdPauseResume = CMD_PAUSE_RESUME;
constexpr int32_t CmdSolvePuzzle = CMD_SOLVE_PUZZLE;
constexpr int32_t CmdPuzzleOfTheDay = CMD_PUZZLE_OF_THE_DAY;
constexpr int32_t CmdAnotherPuzzle = CMD_ANOTHER_PUZZLE;
constexpr int32_t CmdCopyResult = CMD_COPY_RESULT;

// The main window's title when it carries no notice.
constexpr const char* WindowTitle = Texts::WindowTitle;

constexpr int32_t ClockTimerId = 1;
constexpr int32_t ClockTimerPeriodMs = 1000;

// The first steps of every deal, the board's own and one brought back: no cue, no
// notice in the title, no row markers; a puzzle has been started.
void ClearForDeal();
// The board of a puzzle just dealt, brought back or shown as it ended: its entry
// line's help, the Puzzle menu (Pause and Solve only while it is played), the clues,
// the entry line and the squares.
void ShowDealtBoard(bool playing);

void NewPuzzle();
// New puzzle's steps for a puzzle already made (a generated one): the same set-up,
// clues, clocks and commands, and its log line when solved. False, and nothing done,
// when the puzzle is not for the current options or the game is paused.
bool NewDealtPuzzle(const DealtPuzzle& puzzle);
// A puzzle that has ended shown again as its record says it ended: the solution
// on the board, every square right when it was solved, the game clock at its time
// and its guesses counted, with nothing in progress and nothing recorded for it. A
// puzzle in progress is left first, as for any deal. False, and nothing done, when
// the puzzle is not for the current options or the game is paused.
bool ShowEndedPuzzle(const DealtPuzzle& puzzle, const GameRecord& ending);
void TogglePause();
void ClockTick(int32_t timerId);
void FinishPuzzle();
std::string FormatClock(int32_t seconds);

// The end of a puzzle, solved row by row or given up: nothing is in progress any
// more, so Pause/Resume and Solve puzzle are grayed. The caller has stopped the clocks.
void EndPuzzle();

// Accepting the options dialog. chosen: the options as its buttons now give them;
// openedWith: Settings when it opened. The options take effect, the accept cue plays
// when sound is now on, and New puzzle follows unless the puzzle size and the word
// range are unchanged and a puzzle has been started before. A pause ends first, and
// whatever was running is abandoned without a log entry; settings that name no
// puzzle leave the game as it is, and New puzzle says why.
void ApplyOptions(const SettingsRecord& chosen, const SettingsRecord& openedWith);

// The Windows title: the name, and a notice pushed right by indent spaces.
std::string TitleText(const char* name, const char* notice, int32_t indent);

// The notice New puzzle shows when the settings name no puzzle of the table.
std::string NoPuzzleNotice(int32_t size, int32_t shortestWord, int32_t longestWord);
