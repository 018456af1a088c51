// The game log: one line per solved puzzle, newest first, at most 250 lines.
#pragma once

#include <cstdint>
#include <string>

#include "files/platform.h"

constexpr int32_t GameLogMaxLines = 250;

// What the player is told when the log fails them; the log viewer says the same.
constexpr char GameLogAccessMessage[] = "Sorry! I couldn't access the log file.";
constexpr char GameLogMemoryMessage[] = "Sorry, Not enough memory to load log file.";
constexpr char GameLogCreateMessage[] = "Error! Cannot access game log file.";

// The line for the puzzle in GameState, ending in CR LF.
std::string ComposeGameLogLine(const LocalDate& date);

bool AppendGameLog();
bool ClearGameLog();
bool EnsureGameLog();
