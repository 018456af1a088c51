// Generated puzzles: golden puzzles that every build must deal alike, the rules the
// table keeps for every option choice, the puzzle of the day's key words, and
// dealing a generated puzzle through New puzzle's steps.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_generator.h"
#include "core/puzzle_table.h"
#include "files/answer_list.h"
#include "tests/support/core_test.h"
#include "tests/support/recording_shell.h"
#include "tests/support/shipped_data.h"

namespace {

// Loads the shipped answer list on the first call and keeps it for every later test. A failed load
// is reported as a test failure, but the list read so far is still returned.
const AnswerList& Answers() {
    static const AnswerList list = [] {
        AnswerList read;
        EXPECT_TRUE(LoadAnswerList(ShippedPath(AnswerListFileName).c_str(), &read));
        return read;
    }();
    return list;
}

// Arranges the answers once, after Answers() has loaded them. Every generator call in these tests
// passes this one arranged set, so all tests work from identical inputs.
const GeneratorWords& Words() {
    static const GeneratorWords words = ArrangeAnswers(Answers());
    return words;
}

// "FAWN 0|LIE 1|BAY 0|KEY FIB", as the printer shows a puzzle.
std::string Text(const DealtPuzzle& puzzle) {
    // Writes one "word position|" per row, up to puzzle.size, then "KEY " and the key word. Rows
    // past size are not printed, so equal text means equal dealt rows, not equal bytes.
    std::string text;
    for (int32_t row = 0; row < puzzle.size; ++row) {
        text += std::string(puzzle.words[row]) + " " + std::to_string(puzzle.keyPosition[row]) + "|";
    }
    return text + "KEY " + puzzle.keyWord;
}

TEST(PuzzleGenerator, RandomNumbersAreSplitMix64AndRangesUnbiased) {
    // The first three outputs from seed 0 pin the sequence, so a change to the mixing steps fails
    // here before it silently changes every dealt puzzle.
    SplitMix64 random{0};
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(random.Next(), 0x06C45D188009454Full);
    // With a range that does not divide 2^64, the low values are drawn again.
    SplitMix64 draws{12345};
    // 3000 draws over 3 values average 1000 each. The floor of 900 checks that every value is
    // reached and that none is strongly underdrawn.
    int32_t seen[3] = {};
    for (int32_t i = 0; i < 3000; ++i) {
        const uint64_t value = draws.Below(3);
        ASSERT_LT(value, 3u);
        ++seen[value];
    }
    for (int32_t count : seen) {
        EXPECT_GT(count, 900);
    }
    SplitMix64 one{7};
    // A range of one leaves 0 as the only possible value.
    EXPECT_EQ(one.Below(1), 0u);
}

// The same options and seed deal these puzzles in every build: native, the Windows
// program (libstdc++) and the browser (libc++).
TEST(PuzzleGenerator, GoldenPuzzlesForNumbersAndDays) {
    // A case with number -1 is dealt by DayPuzzle from its date. Other cases leave the date at
    // zero, unused.
    struct Case {
        int32_t size, shortest, longest;
        int32_t number;  // -1: the day below
        int32_t year, month, day;
        const char* puzzle;
    };
    const Case cases[] = {
        {3, 3, 4, 0, 0, 0, 0, "ORE 1|SPIN 2|MAP 0|KEY RIM"},
        {3, 3, 4, 1, 0, 0, 0, "FAWN 0|LIE 1|BAY 0|KEY FIB"},
        {4, 5, 7, 2, 0, 0, 0, "FAMOUS 2|SCRAM 3|ROTUNDA 0|TIGER 0|KEY MART"},
        {5, 4, 6, 77, 0, 0, 0, "WAGE 0|ELITE 2|SODIUM 2|WAITER 3|SHED 1|KEY WIDTH"},
        {6, 6, 8, 2147483647, 0, 0, 0,
         "SEQUEL 2|HUGELY 1|RECIPE 3|VALLEY 0|CALIBER 5|EXTERNAL 4|KEY QUIVER"},
        {3, 4, 5, -1, 2026, 12, 13, "BLOC 0|VAGUE 1|SNORE 3|KEY BAR"},
        {5, 5, 6, -1, 2024, 2, 29, "CREAM 0|SHRED 1|FATHOM 1|TUNIC 3|BUFFER 5|KEY CHAIR"},
        {6, 3, 5, -1, 2027, 1, 1, "WHIFF 3|TOT 1|ERUPT 1|LOG 2|DOVE 1|EXIT 3|KEY FORGOT"},
        {4, 6, 8, -1, 1970, 1, 1, "BUGLER 3|CONTINUE 4|PLUMMET 3|PUBLICLY 0|KEY LIMP"},
    };
    for (const Case& c : cases) {
        DealtPuzzle puzzle;
        if (c.number >= 0) {
            ASSERT_TRUE(
                NumberedPuzzle(Words(), c.size, c.shortest, c.longest, c.number, &puzzle));
            EXPECT_EQ(puzzle.identity.kind, PuzzleKind::Number);
            EXPECT_EQ(puzzle.identity.number, c.number);
        } else {
            ASSERT_TRUE(DayPuzzle(Words(), c.size, c.shortest, c.longest, c.year, c.month, c.day,
                                  &puzzle));
            EXPECT_EQ(puzzle.identity.kind, PuzzleKind::Day);
            // Packs each date into one number so that one comparison covers all three fields; for
            // example, 2026-12-13 becomes 20261213.
            EXPECT_EQ(puzzle.identity.year * 10000 + puzzle.identity.month * 100 +
                          puzzle.identity.day,
                      c.year * 10000 + c.month * 100 + c.day);
        }
        EXPECT_EQ(Text(puzzle), c.puzzle);
        EXPECT_EQ(puzzle.size, c.size);
        EXPECT_EQ(puzzle.shortestWord, c.shortest);
        EXPECT_EQ(puzzle.longestWord, c.longest);
    }
}

TEST(PuzzleGenerator, OptionsWithoutAPuzzleAndImpossibleDatesDealNothing) {
    DealtPuzzle puzzle;
    // Filling the output with 0x5A lets the final memcmp show that no failing call below wrote a
    // single byte.
    std::memset(&puzzle, 0x5A, sizeof puzzle);
    const DealtPuzzle untouched = puzzle;
    // Each call is expected to return false: options that have no puzzle, a negative number, a
    // shortest length above the longest, and dates that do not exist or fall outside the accepted
    // years.
    EXPECT_FALSE(NumberedPuzzle(Words(), 3, 6, 7, 1, &puzzle));
    EXPECT_FALSE(NumberedPuzzle(Words(), 7, 3, 4, 1, &puzzle));
    EXPECT_FALSE(NumberedPuzzle(Words(), 3, 4, 5, -1, &puzzle));
    EXPECT_FALSE(GeneratePuzzle(Words(), 4, 5, 4, 99, &puzzle));
    // 2026 is not a leap year, so February has no 29th.
    EXPECT_FALSE(DayPuzzle(Words(), 3, 4, 5, 2026, 2, 29, &puzzle));
    EXPECT_FALSE(DayPuzzle(Words(), 3, 4, 5, 2026, 13, 1, &puzzle));
    EXPECT_FALSE(DayPuzzle(Words(), 3, 4, 5, 0, 1, 1, &puzzle));
    EXPECT_FALSE(DayPuzzle(Words(), 8, 5, 6, 2026, 1, 1, &puzzle));
    EXPECT_EQ(std::memcmp(&puzzle, &untouched, sizeof puzzle), 0);
}

// Counts how many times letter occurs in word. It is used to allow at most two copies of the key
// letter in its row.
int32_t CommonLetterCount(const std::string& word, char letter) {
    int32_t count = 0;
    for (char c : word) count += c == letter;
    return count;
}

// Every rule the table keeps, and the two more of generated puzzles; words from the
// answer list and the dictionary files.
void ExpectFollowsTheRules(const DealtPuzzle& puzzle, const std::set<std::string>& dictionary,
                           const std::string& label) {
    // Every failure below carries the label and the puzzle's text.
    SCOPED_TRACE(label + ": " + Text(puzzle));
    const std::string key = puzzle.keyWord;
    ASSERT_EQ(key.size(), static_cast<size_t>(puzzle.size));
    EXPECT_TRUE(Answers().Contains(key));
    EXPECT_EQ(dictionary.count(key), 1u);
    EXPECT_TRUE(HasAtMostOneDouble(key));
    // Bit n is set when some word has n letters. For example, words of 4, 3 and 3 letters give
    // 0b11000; the loop after the rows then requires every length from shortest to longest.
    uint32_t lengths = 0;
    int32_t samePairs = 0;
    for (int32_t row = 0; row < puzzle.size; ++row) {
        const std::string word = puzzle.words[row];
        const int32_t length = static_cast<int32_t>(word.size());
        EXPECT_GE(length, puzzle.shortestWord);
        EXPECT_LE(length, puzzle.longestWord);
        lengths |= 1u << length;
        const int32_t position = puzzle.keyPosition[row];
        ASSERT_GE(position, 0);
        ASSERT_LT(position, length);
        EXPECT_EQ(word[position], key[row]);
        // find returns the first occurrence, so this fails when the key letter also appears
        // earlier in the word than keyPosition says.
        EXPECT_EQ(word.find(key[row]), static_cast<size_t>(position)) << "not the first " << key[row];
        EXPECT_TRUE(HasAtMostOneDouble(word)) << word;
        EXPECT_LE(CommonLetterCount(word, key[row]), 2);
        EXPECT_TRUE(Answers().Contains(word)) << word;
        EXPECT_EQ(dictionary.count(word), 1u) << word;
        // Neither the key word nor a row word may contain the other as a substring.
        EXPECT_EQ(key.find(word), std::string::npos) << word << " inside the key word";
        EXPECT_EQ(word.find(key), std::string::npos) << "the key word inside " << word;
        // Only rows above are compared, so each pair of rows is checked once, in both directions.
        for (int32_t other = 0; other < row; ++other) {
            const std::string above = puzzle.words[other];
            EXPECT_EQ(above.find(word), std::string::npos) << word << " inside " << above;
            EXPECT_EQ(word.find(above), std::string::npos) << above << " inside " << word;
        }
        // Counts adjacent rows whose key letters sit at the same position. At most one such pair
        // is allowed.
        if (row > 0 && position == puzzle.keyPosition[row - 1]) {
            ++samePairs;
        }
    }
    for (int32_t length = puzzle.shortestWord; length <= puzzle.longestWord; ++length) {
        EXPECT_TRUE(lengths & (1u << length)) << "no word of " << length << " letters";
    }
    EXPECT_LE(samePairs, 1);
    // Rows past the puzzle's size must be empty strings.
    for (int32_t row = puzzle.size; row < MaxRows; ++row) {
        EXPECT_EQ(puzzle.words[row][0], '\0');
    }
}

TEST(PuzzleGenerator, EveryChoiceFollowsTheRulesForManySeedsAndDays) {
    const std::set<std::string> dictionary = ShippedDictionaryWords();
    ASSERT_FALSE(dictionary.empty());
    int64_t firstDay = 0;
    ASSERT_TRUE(DayNumber(2026, 1, 1, &firstDay));
    // For every table entry, deals 150 numbered puzzles and 60 days, and checks each one against
    // the rules.
    for (const Puzzle& table : PuzzleTable) {
        const std::string options = std::to_string(table.size) + " words of " +
                                    std::to_string(table.shortestWord) + " to " +
                                    std::to_string(table.longestWord);
        std::set<std::string> dealt;
        for (int32_t number = 1; number <= 150; ++number) {
            DealtPuzzle puzzle;
            DealtPuzzle again;
            ASSERT_TRUE(NumberedPuzzle(Words(), table.size, table.shortestWord,
                                       table.longestWord, number, &puzzle));
            ASSERT_TRUE(NumberedPuzzle(Words(), table.size, table.shortestWord,
                                       table.longestWord, number, &again));
            // Dealing twice from the same inputs must give byte-identical puzzles.
            EXPECT_EQ(std::memcmp(&puzzle, &again, sizeof puzzle), 0);
            ExpectFollowsTheRules(puzzle, dictionary, options + ", number " + std::to_string(number));
            dealt.insert(Text(puzzle));
        }
        // Numbers deal different puzzles (no fallback to the table's).
        EXPECT_EQ(dealt.size(), 150u) << options;
        for (int32_t day = 0; day < 60; ++day) {
            DealtPuzzle puzzle;
            // Walk the calendar through month and year ends.
            const int64_t number = firstDay + day * 7;
            // Searches every year, month and day from 2026 through 2029 for the date whose
            // DayNumber equals number. DayNumber rejects impossible dates such as April 31, and
            // the breaks leave y, m and d at the match.
            int32_t y = 2026, m = 1, d = 1;
            int64_t probe = 0;
            for (y = 2026; y < 2030; ++y) {
                bool found = false;
                for (m = 1; m <= 12 && !found; ++m) {
                    for (d = 1; d <= 31; ++d) {
                        if (DayNumber(y, m, d, &probe) && probe == number) {
                            found = true;
                            break;
                        }
                    }
                    if (found) break;
                }
                if (found) break;
            }
            ASSERT_TRUE(DayPuzzle(Words(), table.size, table.shortestWord, table.longestWord, y,
                                  m, d, &puzzle));
            ExpectFollowsTheRules(puzzle, dictionary, options + ", day " + std::to_string(number));
        }
    }
}

// The cases show days counted from 1970-01-01, negative before it: 2000-02-29 is 11016 and the
// next day is 11017. Years 1 and 9999 are accepted.
TEST(PuzzleGenerator, DayNumbersCountDaysOfTheCalendar) {
    struct Case {
        int32_t year, month, day;
        int64_t days;
    };
    const Case cases[] = {{1970, 1, 1, 0},      {1969, 12, 31, -1},   {2000, 2, 29, 11016},
                          {2000, 3, 1, 11017},  {2026, 12, 13, 20800}, {1, 1, 1, -719162},
                          {9999, 12, 31, 2932896}};
    for (const Case& c : cases) {
        int64_t days = 0;
        ASSERT_TRUE(DayNumber(c.year, c.month, c.day, &days)) << c.year;
        EXPECT_EQ(days, c.days) << c.year << "-" << c.month << "-" << c.day;
    }
    int64_t days = 0;
    // 1900 is divisible by 100 but not by 400, so it has no February 29. April has 30 days, month
    // 0 is invalid, and year 10000 is beyond the accepted range.
    EXPECT_FALSE(DayNumber(1900, 2, 29, &days));
    EXPECT_FALSE(DayNumber(2026, 4, 31, &days));
    EXPECT_FALSE(DayNumber(2026, 0, 1, &days));
    EXPECT_FALSE(DayNumber(10000, 1, 1, &days));
}

TEST(PuzzleGenerator, DayKeysArePermutationsSoAKeyWaitsAsManyDaysAsThereAreKeys) {
    // Covers 2·count consecutive days, from -count to count-1, including negative days, a count of
    // 1, and counts that are not powers of two. Each index must be hit exactly twice over the
    // whole span.
    for (int64_t count : {1, 2, 3, 5, 16, 17, 100, 257, 1000}) {
        for (uint64_t key : {0ull, 1ull, 0xDEADBEEFull}) {
            std::vector<int32_t> seen(static_cast<size_t>(count), 0);
            for (int64_t day = -count; day < count; ++day) {
                const int64_t index = DayKeyIndex(key, day, count);
                ASSERT_GE(index, 0);
                ASSERT_LT(index, count);
                ++seen[static_cast<size_t>(index)];
            }
            for (int32_t times : seen) {
                EXPECT_EQ(times, 2) << count;  // once in each run of count days
            }
        }
    }
    // Through the day's puzzle itself: size 3, 3 to 4 letters has the fewest keys.
    const int32_t keys = static_cast<int32_t>(Words().dayKeys[3].size());
    // Requires at least 300 keys so that the loop below checks that many consecutive days.
    ASSERT_GE(keys, 300);
    std::set<std::string> keyWords;
    int64_t start = 0;
    ASSERT_TRUE(DayNumber(2026, 1, 1, &start));
    for (int32_t day = 0; day < keys; ++day) {
        // 2026-01-01 plus day days, as a date.
        int32_t y = 2026, m = 1, d = 1 + day;
        static const int32_t MonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        while (d > MonthDays[m - 1] + (m == 2 && y % 4 == 0 ? 1 : 0)) {
            d -= MonthDays[m - 1] + (m == 2 && y % 4 == 0 ? 1 : 0);
            if (++m > 12) { m = 1; ++y; }
        }
        DealtPuzzle puzzle;
        ASSERT_TRUE(DayPuzzle(Words(), 3, 3, 4, y, m, d, &puzzle));
        keyWords.insert(puzzle.keyWord);
    }
    // Over as many consecutive days as there are keys, no key word repeats.
    EXPECT_EQ(keyWords.size(), static_cast<size_t>(keys));
}

TEST(PuzzleGenerator, AListWithoutUsableWordsFallsBackToTheTablesPuzzle) {
    AnswerList few;
    const std::string bytes = "Tarnwick answers 2\n2 0 0 0 0 0\nantowl";
    std::string problem;
    // Parses the list from bytes in memory rather than from a file.
    ASSERT_TRUE(ParseAnswerList(bytes.data(), bytes.size(), &few, &problem));
    const GeneratorWords words = ArrangeAnswers(few);
    DealtPuzzle puzzle;
    ASSERT_TRUE(NumberedPuzzle(words, 3, 3, 4, 5, &puzzle));
    // The dealt text equals the golden 3-word, 3-to-4-letter puzzle for number 0, yet the identity
    // below still reports a numbered puzzle.
    EXPECT_EQ(Text(puzzle), "ORE 1|SPIN 2|MAP 0|KEY RIM");
    EXPECT_EQ(puzzle.identity.kind, PuzzleKind::Number);
    ASSERT_TRUE(NumberedPuzzle(words, 4, 3, 4, 5, &puzzle));  // no key word of 4 letters
    EXPECT_EQ(Text(puzzle), "COIL 0|HEAP 2|SLY 0|EDIT 3|KEY CAST");
}

// The fixture comes from CoreTest; the tests read the shell calls it records.
class DealGeneratedTest : public CoreTest {};

TEST_F(DealGeneratedTest, AGeneratedPuzzleIsSetUpLikeATablePuzzle) {
    Settings.puzzleSize = 3;
    Settings.shortestWord = 3;
    Settings.longestWord = 4;
    DealtPuzzle generated;
    ASSERT_TRUE(NumberedPuzzle(Words(), 3, 3, 4, 1, &generated));  // FAWN, LIE, BAY: FIB

    // Not for the current options: nothing happens.
    DealtPuzzle other;
    ASSERT_TRUE(NumberedPuzzle(Words(), 4, 3, 4, 1, &other));
    ClearShellCalls();
    // A puzzle of size 4 does not match the current size of 3. It is refused, and no shell call is
    // made.
    EXPECT_FALSE(NewDealtPuzzle(other));
    EXPECT_EQ(ShellCallsText(), "");

    // The same shell calls as New puzzle, and the game record holds the puzzle.
    NewPuzzle();
    const std::string tableCalls = ShellCallsText();
    ClearShellCalls();
    ASSERT_TRUE(NewDealtPuzzle(generated));
    const std::string tableName = "ShowPuzzleName(Table puzzle)";
    // rfind takes the last name shown. The expected calls are the table's calls with only that
    // name replaced.
    const size_t named = tableCalls.rfind(tableName);
    ASSERT_NE(named, std::string::npos) << tableCalls;
    EXPECT_EQ(ShellCallsText(), tableCalls.substr(0, named) + "ShowPuzzleName(Puzzle 1)" +
                                    tableCalls.substr(named + tableName.size()));
    EXPECT_EQ(std::memcmp(&GameState.puzzle, &generated, sizeof generated), 0);
    EXPECT_STREQ(GameState.solution[0], "FAWN");
    EXPECT_STREQ(GameState.solution[1], "LIE");
    EXPECT_STREQ(GameState.solution[2], "BAY");
    EXPECT_EQ(GameState.wordLength[0], 4);
    EXPECT_STREQ(GameState.keyWord, "FIB");
    EXPECT_EQ(GameState.keyPosition[2], 0);
    EXPECT_EQ(GameState.rowCount, 3);
    // Clues from the solution: FAWN/LIE and LIE/BAY share nothing.
    EXPECT_EQ(GameState.aboveClue[0], NoNeighbourClue);
    EXPECT_EQ(GameState.aboveClue[1], 1);
    EXPECT_EQ(GameState.aboveClue[2], 1);
    EXPECT_EQ(GameState.belowClue[2], NoNeighbourClue);
    // The entry length starts at the first row's word length, 4 for FAWN.
    EXPECT_EQ(GameState.entryLength, 4);

    // Guesses are counted; solving it writes the usual log line.
    Type("fawn");
    Enter();
    // One typed and entered word counts one guess. Solving the other two rows then brings the
    // count to 3.
    EXPECT_EQ(GameState.guessCount, 1);
    SolveByTyping();  // WORD again on its solved row is no guess
    EXPECT_EQ(GameState.guessCount, 3);
    EXPECT_EQ(GameState.inProgress, 0);
    const std::string log = ReadLog();
    // The log line holds the key word followed by the solution words in lower case, ending in
    // CRLF.
    EXPECT_NE(log.find(" FIB fawn lie bay\r\n"), std::string::npos) << log;

    // New puzzle deals the table's puzzle again.
    NewPuzzle();
    // After a generated puzzle, New puzzle deals the table's puzzle and resets the guess count.
    EXPECT_STREQ(GameState.keyWord, "RIM");
    EXPECT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Table);
    EXPECT_EQ(GameState.guessCount, 0);
}

}  // namespace
