// Puzzles beyond the table: an endless numbered sequence and a puzzle of the day for
// each choice of options, made from the answer list by the rules the table keeps:
//   - every word's length is within the range, and every length of the range occurs;
//   - a row's key letter is the first occurrence of that letter in its word;
//   - no word comes twice and the key word is no row;
//   - every word has all letters different, or one letter twice and the rest different;
//   - every word, rows and key word, is on the answer list;
// and two that make them feel like the table's: no row stands inside another row or
// inside the key word, nor the key word inside a row; and at most one pair of
// adjacent rows has the same key position.
//
// Everything here is a pure function of its arguments, with its own random numbers,
// so the Windows program and the browser deal the same puzzle on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "files/answer_list.h"

// Tries before a generator gives up and deals the table's puzzle for the options.
constexpr int32_t GeneratorTries = 100;

// SplitMix64: 64-bit state, one addition and a mix per number.
struct SplitMix64 {
    uint64_t state;
    uint64_t Next();
    // Uniform in 0 .. count - 1 (count at least 1), by rejection, never by a bare modulo.
    uint64_t Below(uint64_t count);
};

// One 64-bit value from three, for seeds.
uint64_t MixSeed(uint64_t purpose, uint64_t a, uint64_t b);

// The option choices that have puzzles: the table's 28, numbered 0..27 in table
// order; -1 for any other.
int32_t OptionChoice(int32_t size, int32_t shortestWord, int32_t longestWord);

// The answer list arranged for drawing: for each word length and letter, the
// answers of that length with that letter and at most one letter twice; and for
// each length the key word candidates of numbered puzzles and, of those, the ones of
// the day (DayKeyWordsOf), in list order. Built once per list; it points into the
// list, which must outlive it.
struct GeneratorWords {
    const AnswerList* list = nullptr;
    std::vector<int32_t> withLetter[LongestAnswer + 1][26];
    std::vector<int32_t> keys[LongestAnswer + 1];
    std::vector<int32_t> dayKeys[LongestAnswer + 1];
};
GeneratorWords ArrangeAnswers(const AnswerList& list);

// A word with all letters different, or one letter twice and the rest different.
bool HasAtMostOneDouble(const std::string& word);

// A puzzle for the options from seed: its key word drawn from the candidates, then
// its rows. False (out untouched) when the options name no puzzle. After
// GeneratorTries failed tries, the table's puzzle for the options.
bool GeneratePuzzle(const GeneratorWords& words, int32_t size, int32_t shortestWord,
                    int32_t longestWord, uint64_t seed, DealtPuzzle* out);

// Number n of the endless sequence for the options; 0 is the table's puzzle. False
// for options without a puzzle or a negative n.
bool NumberedPuzzle(const GeneratorWords& words, int32_t size, int32_t shortestWord,
                    int32_t longestWord, int32_t number, DealtPuzzle* out);

// Days from 1 January 1970 (negative before it) of a date of the proleptic Gregorian
// calendar; false for a date that does not exist or lies outside the years 1 to 9999.
bool DayNumber(int32_t year, int32_t month, int32_t day, int64_t* days);

// Index (0 .. count - 1) of the key word of day dayNumber among count candidates:
// a keyed permutation of 0 .. count - 1 applied to the day number modulo count, so
// that each candidate comes once in every count days in a row.
int64_t DayKeyIndex(uint64_t permutationKey, int64_t dayNumber, int64_t count);

// The puzzle of the day for the options and the local date. False for options
// without a puzzle or a date that does not exist.
bool DayPuzzle(const GeneratorWords& words, int32_t size, int32_t shortestWord,
               int32_t longestWord, int32_t year, int32_t month, int32_t day, DealtPuzzle* out);
