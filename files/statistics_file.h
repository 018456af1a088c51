// data\twstats.txt: one line for every puzzle that ended, solved or not.
//
// The file, oldest game first:
//   Tarnwick statistics 1
//   2026-12-13 5 5 6 day:2026-12-13 solved 221 9
//   2026-12-13 3 4 5 number:17 revealed 40 2
//   2026-12-14 4 3 4 table left 5 0
// A game's fields, single spaces between: the local date it ended; the options
// (puzzle size, shortest and longest word); which puzzle ("table", "day:" and its
// date, "number:" and n); how it ended ("solved" row by row, "revealed" with Solve,
// "left" for another puzzle or the end of the program); the game clock in seconds;
// the guesses entered. Lines end in CR LF (a bare LF is read too). At most
// StatisticsCap games: the oldest go first.
//
// The whole file is written again for every game, replacing the old one whole or
// not at all. A file that exists but cannot be read or is damaged is told once at
// start-up, the game keeps its statistics in memory only, and that file is never
// overwritten in the run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/platform.h"

constexpr int32_t StatisticsVersion = 1;
constexpr size_t StatisticsCap = 1000;
// The longest line the program writes is under 70 bytes ("2026-12-13 8 8 8
// day:2026-12-13 revealed" and two numbers of ten digits); a longer one is damage.
constexpr size_t LongestStatisticsLine = 128;
// A full file is under 70 KB. A file larger than this is damaged and is not read:
// far above anything written, far below what would cost time at start-up.
constexpr int64_t StatisticsFileLimit = 1024 * 1024;

enum class GameResult : int32_t { Solved, Revealed, Left };
enum class PlayedPuzzle : int32_t { Table, Day, Number };

struct GameRecord {
    LocalDate ended;
    int32_t size;
    int32_t shortestWord;
    int32_t longestWord;
    PlayedPuzzle puzzle;
    LocalDate puzzleDate;  // the puzzle of the day's date; zero otherwise
    int32_t number;           // a numbered puzzle's n; 0 otherwise
    GameResult result;
    int32_t seconds;
    int32_t guesses;
};

bool SameGame(const GameRecord& a, const GameRecord& b);

// One game's line, without its line end.
std::string FormatGameRecord(const GameRecord& game);
// False for anything but a line as FormatGameRecord writes it (dates that exist,
// sizes 3 to 8, lengths 3 to 8, numbers 0 to 2^31 - 1 without leading zeros).
bool ParseGameRecord(const std::string& line, GameRecord* game);

// The whole file for these games (the newest StatisticsCap of them).
std::string FormatStatistics(const std::vector<GameRecord>& games);
// False, games untouched, when the bytes are not a whole statistics file.
bool ParseStatistics(const char* bytes, size_t size, std::vector<GameRecord>* games);

// Reads the file at start-up. A missing file gives no games. One that cannot be
// read or is damaged is told once, gives no games, and is kept as it is for the
// rest of the run.
std::vector<GameRecord> ReadStatisticsAtStartUp();
// Adds a game to games (dropping the oldest past the cap) and writes the file
// whole. False after a message when the file could not be written; false without
// one when the file is the damaged one kept from start-up.
bool RecordGame(const GameRecord& game, std::vector<GameRecord>* games);
