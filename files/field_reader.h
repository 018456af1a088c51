// A data file's line read back field by field, exactly as its writer wrote it: each
// step returns false at the first character that is not what was written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/platform.h"
#include "files/statistics_file.h"

struct FieldReader {
    const std::string& line;
    size_t at = 0;

    bool Literal(const char* text);
    bool End() const { return at == line.size(); }
    // 0 to 2^31 - 1, no sign, no leading zero.
    bool Number(int32_t* value);
    // Exactly digits digits.
    bool Fixed(size_t digits, int32_t* value);
    // A date that exists, as YYYY-MM-DD.
    bool Date(LocalDate* date);
    // Which puzzle, as PuzzleField writes it.
    bool Puzzle(PlayedPuzzle* puzzle, LocalDate* date, int32_t* number);
};

// Which puzzle a record names: "table", "day:2026-12-13" or "number:17".
std::string PuzzleField(PlayedPuzzle puzzle, const LocalDate& date, int32_t number);
