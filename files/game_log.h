// The game log: one line per solved puzzle, newest first, at most 250 lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/platform.h"

constexpr int32_t GameLogMaxLines = 250;

// What the player is told when the log fails them; the log viewer says the same.
constexpr char GameLogAccessMessage[] = "Sorry! I couldn't access the log file.";
constexpr char GameLogMemoryMessage[] = "Sorry, Not enough memory to load log file.";
constexpr char GameLogCreateMessage[] = "Error! Cannot access game log file.";

// What the log keeps of a solved puzzle. Each word counts up to its first character
// that is not a letter.
struct SolvedPuzzle {
    int32_t gameSeconds;
    std::string keyWord;
    std::vector<std::string> words;  // top row first
};

// The puzzle's line, ending in CR LF.
std::string ComposeGameLogLine(const SolvedPuzzle& puzzle, const LocalDate& date);

// Puts the puzzle's line, with today's date, at the head of the log.
bool AppendGameLog(const SolvedPuzzle& puzzle);
bool ClearGameLog();
bool EnsureGameLog();
