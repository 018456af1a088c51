// Generated puzzles: the endless numbered sequence and the puzzle of the day.
#include "core/puzzle_generator.h"

#include <cstring>

#include "core/day_key_words.h"
#include "core/puzzle_table.h"
#include "files/ascii.h"
#include "files/calendar.h"

namespace {

// What each seed is for, so that number n and day n of one choice draw differently.
constexpr uint64_t NumberPurpose = 0x4E554D424552ull;       // "NUMBER"
constexpr uint64_t DayPurpose = 0x444159ull;                // "DAY"
constexpr uint64_t DayKeysPurpose = 0x4441594B455953ull;    // "DAYKEYS"
constexpr int32_t LengthDraws = 64;  // draws of the row lengths within one try

// SplitMix64's output function: a bijection of 64-bit values that mixes every bit.
uint64_t Mix(uint64_t x) {
    uint64_t z = x + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string Capitals(std::string word) {
    for (char& c : word) {
        c = AsciiCapital(c);
    }
    return word;
}

bool Inside(const std::string& outer, const std::string& inner) {
    return outer.find(inner) != std::string::npos;
}

// Draws the row lengths: each within the range, every length of the range present.
bool DrawLengths(SplitMix64& random, int32_t size, int32_t shortest, int32_t longest,
                 int32_t* lengths) {
    const int32_t span = longest - shortest + 1;
    for (int32_t draw = 0; draw < LengthDraws; ++draw) {
        uint32_t present = 0;
        for (int32_t row = 0; row < size; ++row) {
            lengths[row] = shortest + static_cast<int32_t>(random.Below(span));
            present |= 1u << (lengths[row] - shortest);
        }
        if (present == (1u << span) - 1) {
            return true;
        }
    }
    return false;
}

// One try at the rows under key; false when a drawn word breaks a rule.
bool TryRows(const GeneratorWords& words, SplitMix64& random, int32_t size, int32_t shortest,
             int32_t longest, const std::string& key, DealtPuzzle* puzzle) {
    int32_t lengths[MaxRows];
    if (!DrawLengths(random, size, shortest, longest, lengths)) {
        return false;
    }
    std::string rows[MaxRows];
    for (int32_t row = 0; row < size; ++row) {
        const std::vector<int32_t>& candidates =
            words.withLetter[lengths[row]][key[static_cast<size_t>(row)] - 'A'];
        if (candidates.empty()) {
            return false;
        }
        const std::string word = words.list->Word(
            lengths[row], candidates[static_cast<size_t>(random.Below(candidates.size()))]);
        if (Inside(key, word) || Inside(word, key)) {
            return false;  // the key word itself, a row inside it, or it inside a row
        }
        for (int32_t above = 0; above < row; ++above) {
            if (Inside(rows[above], word) || Inside(word, rows[above])) {
                return false;  // a repeat, or one row inside another
            }
        }
        rows[row] = word;
    }
    int32_t positions[MaxRows];
    int32_t samePairs = 0;
    for (int32_t row = 0; row < size; ++row) {
        positions[row] = static_cast<int32_t>(rows[row].find(key[static_cast<size_t>(row)]));
        if (row > 0 && positions[row] == positions[row - 1]) {
            ++samePairs;
        }
    }
    if (samePairs > 1) {
        return false;
    }
    for (int32_t row = 0; row < size; ++row) {
        std::memcpy(puzzle->words[row], rows[row].c_str(), rows[row].size() + 1);
        puzzle->keyPosition[row] = positions[row];
    }
    return true;
}

// The puzzle for a choice of options under key, from random; the table's puzzle
// when every try fails.
DealtPuzzle Rows(const GeneratorWords& words, SplitMix64& random, const Puzzle& table,
                 const std::string& key) {
    for (int32_t attempt = 0; attempt < GeneratorTries; ++attempt) {
        DealtPuzzle puzzle;
        std::memset(&puzzle, 0, sizeof puzzle);
        puzzle.size = table.size;
        puzzle.shortestWord = table.shortestWord;
        puzzle.longestWord = table.longestWord;
        std::memcpy(puzzle.keyWord, key.c_str(), key.size() + 1);
        if (TryRows(words, random, table.size, table.shortestWord, table.longestWord, key,
                    &puzzle)) {
            return puzzle;
        }
    }
    return DealtFromTable(table);
}

}  // namespace

uint64_t SplitMix64::Next() {
    const uint64_t value = Mix(state);
    state += 0x9E3779B97F4A7C15ull;
    return value;
}

uint64_t SplitMix64::Below(uint64_t count) {
    // Values under 2^64 mod count would favour the low results: draw again.
    const uint64_t threshold = (0 - count) % count;
    uint64_t value = Next();
    while (value < threshold) {
        value = Next();
    }
    return value % count;
}

uint64_t MixSeed(uint64_t purpose, uint64_t a, uint64_t b) {
    return Mix(Mix(Mix(purpose) ^ a) ^ b);
}

int32_t OptionChoice(int32_t size, int32_t shortestWord, int32_t longestWord) {
    const Puzzle* puzzle = FindPuzzle(size, shortestWord, longestWord);
    return puzzle == nullptr ? -1 : static_cast<int32_t>(puzzle - PuzzleTable);
}

bool HasAtMostOneDouble(const std::string& word) {
    int32_t counts[256] = {};
    int32_t doubles = 0;
    for (char c : word) {
        const int32_t count = ++counts[static_cast<unsigned char>(c)];
        if (count > 2 || (count == 2 && ++doubles > 1)) {
            return false;
        }
    }
    return true;
}

GeneratorWords ArrangeAnswers(const AnswerList& list) {
    GeneratorWords words;
    words.list = &list;
    for (int32_t length = ShortestAnswer; length <= LongestAnswer; ++length) {
        const std::string dayKeys = DayKeyWordsOf(length);
        size_t nextDayKey = 0;  // both in ascending order: one walk finds them all
        for (int32_t index = 0; index < list.Count(length); ++index) {
            const std::string word = list.Word(length, index);
            if (!HasAtMostOneDouble(word)) {
                continue;
            }
            words.keys[length].push_back(index);
            while (nextDayKey < dayKeys.size() &&
                   Capitals(dayKeys.substr(nextDayKey, static_cast<size_t>(length))) < word) {
                nextDayKey += static_cast<size_t>(length);
            }
            if (nextDayKey < dayKeys.size() &&
                Capitals(dayKeys.substr(nextDayKey, static_cast<size_t>(length))) == word) {
                words.dayKeys[length].push_back(index);
            }
            bool seen[26] = {};
            for (char c : word) {
                if (!seen[c - 'A']) {
                    seen[c - 'A'] = true;
                    words.withLetter[length][c - 'A'].push_back(index);
                }
            }
        }
    }
    return words;
}

bool GeneratePuzzle(const GeneratorWords& words, int32_t size, int32_t shortestWord,
                    int32_t longestWord, uint64_t seed, DealtPuzzle* out) {
    const Puzzle* table = FindPuzzle(size, shortestWord, longestWord);
    if (table == nullptr) {
        return false;
    }
    const std::vector<int32_t>& keys = words.keys[size];
    if (words.list == nullptr || keys.empty()) {
        *out = DealtFromTable(*table);
        return true;
    }
    SplitMix64 random{seed};
    const std::string key =
        words.list->Word(size, keys[static_cast<size_t>(random.Below(keys.size()))]);
    *out = Rows(words, random, *table, key);
    return true;
}

bool NumberedPuzzle(const GeneratorWords& words, int32_t size, int32_t shortestWord,
                    int32_t longestWord, int32_t number, DealtPuzzle* out) {
    const int32_t choice = OptionChoice(size, shortestWord, longestWord);
    if (choice < 0 || number < 0) {
        return false;
    }
    if (number == 0) {
        *out = DealtFromTable(*FindPuzzle(size, shortestWord, longestWord));
    } else {
        GeneratePuzzle(words, size, shortestWord, longestWord,
                       MixSeed(NumberPurpose, static_cast<uint64_t>(choice),
                               static_cast<uint64_t>(number)),
                       out);
    }
    out->identity.kind = PuzzleKind::Number;
    out->identity.number = number;
    return true;
}

bool DayNumber(int32_t year, int32_t month, int32_t day, int64_t* days) {
    if (!DateExists(LocalDate{year, month, day})) {
        return false;
    }
    // Counted from 1 March, so the leap day ends a year (H. Hinnant's days_from_civil).
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = y / 400;  // years are positive
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    *days = era * 146097 + dayOfEra - 719468;
    return true;
}

int64_t DayKeyIndex(uint64_t permutationKey, int64_t dayNumber, int64_t count) {
    if (count <= 1) {
        return 0;
    }
    // A four-round Feistel network permutes the numbers of 2h bits, the fewest that
    // hold count with h whole; cycle walking (applying it again until the result is
    // below count) makes that a permutation of 0 .. count - 1.
    int32_t half = 1;
    while ((uint64_t{1} << (2 * half)) < static_cast<uint64_t>(count)) {
        ++half;
    }
    const uint64_t mask = (uint64_t{1} << half) - 1;
    uint64_t value = static_cast<uint64_t>(((dayNumber % count) + count) % count);
    do {
        uint64_t left = value >> half;
        uint64_t right = value & mask;
        for (uint64_t round = 0; round < 4; ++round) {
            const uint64_t next = left ^ (MixSeed(permutationKey, round, right) & mask);
            left = right;
            right = next;
        }
        value = (left << half) | right;
    } while (value >= static_cast<uint64_t>(count));
    return static_cast<int64_t>(value);
}

bool DayPuzzle(const GeneratorWords& words, int32_t size, int32_t shortestWord,
               int32_t longestWord, int32_t year, int32_t month, int32_t day, DealtPuzzle* out) {
    const int32_t choice = OptionChoice(size, shortestWord, longestWord);
    int64_t days = 0;
    if (choice < 0 || !DayNumber(year, month, day, &days)) {
        return false;
    }
    const Puzzle& table = *FindPuzzle(size, shortestWord, longestWord);
    const std::vector<int32_t>& keys = words.dayKeys[size];
    if (words.list == nullptr || keys.empty()) {
        *out = DealtFromTable(table);
    } else {
        // The key words of a choice follow one fixed order, a permutation keyed by the
        // choice and the answer list's version; the rows are drawn from the date.
        const uint64_t order = MixSeed(DayKeysPurpose, static_cast<uint64_t>(choice),
                                       static_cast<uint64_t>(AnswerListVersion));
        const int64_t keyIndex =
            DayKeyIndex(order, days, static_cast<int64_t>(keys.size()));
        const std::string key = words.list->Word(size, keys[static_cast<size_t>(keyIndex)]);
        SplitMix64 random{MixSeed(DayPurpose, static_cast<uint64_t>(choice),
                                  static_cast<uint64_t>(days))};
        *out = Rows(words, random, table, key);
    }
    out->identity.kind = PuzzleKind::Day;
    out->identity.year = year;
    out->identity.month = month;
    out->identity.day = day;
    return true;
}
