// The game log: one line per solved puzzle, newest first, at most 250 lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/platform.h"

constexpr int32_t GameLogMaxLines = 250;
// The game writes lines of under a hundred bytes, so a log of 250 is under 25 KB. A
// log larger than this is damaged: it is told once and left as it is.
constexpr int64_t GameLogFileLimit = 1024 * 1024;

// What the player is told when the log fails them; the log viewer says the same.
constexpr char GameLogAccessMessage[] = "Sorry! I couldn't access the log file.";
constexpr char GameLogMemoryMessage[] = "Sorry, Not enough memory to load log file.";
constexpr char GameLogCreateMessage[] = "Error! Cannot access game log file.";
constexpr char GameLogDamagedMessage[] = "Sorry! The log file is damaged:";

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
// A log found too large is left as it is: nothing is put in it for the rest of the
// run, which was told so once.
bool AppendGameLog(const SolvedPuzzle& puzzle);
// Emptying the log is the player's choice, a damaged log's too.
bool ClearGameLog();
// At start-up: makes a missing log, and tells once of one that cannot be read or is
// too large.
bool EnsureGameLog();
