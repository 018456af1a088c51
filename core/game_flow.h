// New puzzle, the clocks, pause and the end of a puzzle.
#pragma once

#include <cstdint>
#include <string>

#include "resources/resource_ids.h"

// Puzzle menu commands.
constexpr int32_t CmdNewPuzzle = CMD_NEW_PUZZLE;
constexpr int32_t CmdPauseResume = CMD_PAUSE_RESUME;
constexpr int32_t CmdSolvePuzzle = CMD_SOLVE_PUZZLE;

// The main window's title when it carries no notice.
constexpr char WindowTitle[] = "Tarnwick";

constexpr int32_t ClockTimerId = 1;
constexpr int32_t ClockTimerPeriodMs = 1000;

void NewPuzzle();
void TogglePause();
void ClockTick(int32_t timerId);
void FinishPuzzle();
std::string FormatClock(int32_t seconds);

// The notice New puzzle shows when the settings name no puzzle of the table.
std::string NoPuzzleNotice(int32_t size, int32_t shortestWord, int32_t longestWord);
