// The game log: one line per solved puzzle, newest first, at most 250 lines.
#pragma once

#include <cstdint>
#include <string>

#include "files/platform.h"

constexpr int32_t GameLogMaxLines = 250;

// The line for the puzzle in GameState, ending in CR LF.
std::string ComposeGameLogLine(const LocalDate& date);

bool AppendGameLog();
bool ClearGameLog();
bool EnsureGameLog();
