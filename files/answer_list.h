// data\answers.dat: the common words that generated puzzles are made of.
//
// The file, written by the dictionary tool:
//   line 1  "Tarnwick answers 2"       the format and list version
//   line 2  six counts, "459 1477 ..."  words of 3, 4, ... 8 letters, single spaces
//   then    the words, lower case a-z, packed like the dictionary files: all the
//           3-letter words back to back, then the 4-letter words, and so on, each
//           length's words in strictly ascending order. Nothing follows.
// Lines end in a line feed alone. A new list is a new version, because a change to
// the words changes every puzzle of the day.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr char AnswerListFileName[] = "answers.dat";
constexpr int32_t AnswerListVersion = 2;
constexpr int32_t ShortestAnswer = 3;
constexpr int32_t LongestAnswer = 8;
// More than any list needs, so a damaged count cannot ask for gigabytes.
constexpr int32_t MostAnswersOfALength = 100000;
// The largest file those counts allow (3.3 MB; the shipped list is about 70 KB): a
// larger file is damaged, found from its size alone.
constexpr int64_t AnswerListFileLimit =
    64 + int64_t{MostAnswersOfALength} * (3 + 4 + 5 + 6 + 7 + 8);
// Of the words of any one length, more than one in this many missing from the
// dictionary makes the list damaged. The list is made from the dictionary's own word
// lists, so a sound one misses none; a few missing are a dictionary the player has
// edited, and the rest still deal good puzzles; more are a list that belongs to
// other word lists (or damage), whose puzzles would not be the ones it names.
constexpr int32_t MissingAnswersTolerated = 20;

// Words of each length, 3 to 8, in that order.
using AnswerCounts = std::array<int32_t, LongestAnswer - ShortestAnswer + 1>;

// The two header lines for these counts.
std::string AnswerListHeader(const AnswerCounts& counts);

struct AnswerList {
    // Per length: the words back to back, upper case, ascending; index 3 to 8.
    std::string packed[LongestAnswer + 1];

    int32_t Count(int32_t length) const;
    // Word index (from 0) of that length; index must be below Count(length).
    std::string Word(int32_t length, int32_t index) const;
    // Upper-case word of 3 to 8 letters.
    bool Contains(const std::string& word) const;
};

// Reads the file's bytes; false, with what is wrong in problem, when they are not a
// whole answer list of this version. list is filled only on success.
bool ParseAnswerList(const char* bytes, size_t size, AnswerList* list, std::string* problem);

// Loads the answer list from path. A missing or damaged file is reported (once per
// call, naming the file and what is wrong) and gives false with list empty.
bool LoadAnswerList(const char* path, AnswerList* list);

// Leaves out of list every word that the dictionary as loaded does not hold (the
// player's added words count), since a puzzle made of it could not be solved.
// missing receives how many of each length were left out.
void LeaveOutWordsNotInDictionary(AnswerList* list, AnswerCounts* missing);

// The list the game deals from: LoadAnswerList, then the words the dictionary lacks
// left out. When too many of a length are missing (MissingAnswersTolerated) the list
// is damaged: reported like any damage, false with list empty.
bool LoadPlayableAnswerList(const char* path, AnswerList* list);
