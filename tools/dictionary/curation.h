// What keeps a common word off the answer list, and what makes an answer a key word of
// the day: the frequency floors, the blocklists and the review. Shared by the
// dictionary tool and the test that checks the committed list against them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

// SUBTLEX-US counts in 51 million words of subtitles. An answer occurs at least
// AnswerFloor times (0.4 in a million words): rarer words are ones many players
// have never met. A key word of the day occurs at least KeyFloor times (2 in a
// million), the everyday words every player knows.
constexpr int64_t AnswerFloor = 20;
constexpr int64_t KeyFloor = 100;
// Key words of the day have 3 to 6 letters, the sizes of a puzzle.
constexpr int32_t ShortestKey = 3;
constexpr int32_t LongestKey = 6;
// cuss rates every word 0 (seldom profane) to 2 (nearly always); from this
// rating up, a word is blocked. 0 holds plain words (adult, american, bible).
constexpr int32_t OffensiveRating = 1;

struct Curation {
    std::map<std::string, int64_t> frequency;  // word_frequency.txt
    std::set<std::string> offensive;           // offensive_words.txt at OffensiveRating and up
    std::set<std::string> rude;                // rude_words.txt
    std::set<std::string> unpleasant;          // unpleasant_words.txt
    std::set<std::string> cut;                 // review_cut.txt
    std::set<std::string> kept;                // review_kept.txt
    std::set<std::string> notKey;              // review_not_key.txt
};

// Reads the seven files of folder (tools/dictionary); false, with a message on stderr
// naming the file and line, when one cannot be read or holds a line that is not a word.
bool ReadCuration(const std::string& folder, Curation& curation);

// A hand-kept list: lines "word" (or "word number" when numbered); # starts a
// comment line. A line that is neither fails, so a typo in a list is never
// silently a new word.
bool ReadHandKeptList(const std::string& path, bool numbered,
                      const std::function<void(const std::string&, int64_t)>& take);

// Why the lists keep word off the answer list ("rare", "offensive", "rude",
// "unpleasant", "cut in review"), or nullptr.
const char* Blocked(const Curation& curation, const std::string& word);

// How often word occurs in the frequency list; 0 for a word it lacks.
int64_t Frequency(const Curation& curation, const std::string& word);
