/*
 * Reads a data line back field by field against what its writer produced. Every step reads from
 * the shared position at and moves it forward, so steps joined by && take the fields in order and
 * the chain stops at the first one that fails. Puzzle combines Literal, Date and Number to read
 * back exactly what PuzzleField writes.
 */
#include "files/field_reader.h"

#include <cstring>

#include "files/ascii.h"
#include "files/calendar.h"

bool FieldReader::Literal(const char* text) {
    const size_t n = std::strlen(text);
    if (line.compare(at, n, text) != 0) return false;
    at += n;
    return true;
}

// At most ten digits go into a 64-bit sum, so even 9999999999 cannot overflow before the INT32_MAX
// test. An eleventh digit still waiting fails the last test, so 12345678901 is refused rather than
// split. "007" fails on its leading zero, while "0" alone is accepted.
bool FieldReader::Number(int32_t* value) {
    const size_t start = at;
    int64_t number = 0;
    while (at < line.size() && IsAsciiDigit(line[at]) && at - start < 10) {
        number = number * 10 + (line[at] - '0');
        ++at;
    }
    if (at == start || (line[start] == '0' && at - start > 1) || number > INT32_MAX ||
        (at < line.size() && IsAsciiDigit(line[at]))) {
        return false;
    }
    *value = static_cast<int32_t>(number);
    return true;
}

// There is no range check: Fixed(2) gives 0 to 99, so Date relies on DateExists to refuse a month
// 13 or a day 00.
bool FieldReader::Fixed(size_t digits, int32_t* value) {
    int32_t number = 0;
    for (size_t i = 0; i < digits; ++i, ++at) {
        if (at >= line.size() || !IsAsciiDigit(line[at])) return false;
        number = number * 10 + (line[at] - '0');
    }
    *value = number;
    return true;
}

bool FieldReader::Date(LocalDate* date) {
    return Fixed(4, &date->year) && Literal("-") && Fixed(2, &date->month) && Literal("-") &&
           Fixed(2, &date->day) && DateExists(*date);
}

// The literal that matches decides the kind, and only Day and Number read a further field after
// it.
bool FieldReader::Puzzle(PlayedPuzzle* puzzle, LocalDate* date, int32_t* number) {
    if (Literal("table")) {
        *puzzle = PlayedPuzzle::Table;
        return true;
    }
    if (Literal("day:")) {
        *puzzle = PlayedPuzzle::Day;
        return Date(date);
    }
    if (Literal("number:")) {
        *puzzle = PlayedPuzzle::Number;
        return Number(number);
    }
    return false;
}

std::string PuzzleField(PlayedPuzzle puzzle, const LocalDate& date, int32_t number) {
    if (puzzle == PlayedPuzzle::Day) return "day:" + DateText(date);
    if (puzzle == PlayedPuzzle::Number) return "number:" + std::to_string(number);
    return "table";
}
