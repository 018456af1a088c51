/*
 * Builds what the front end shows and shares once the puzzle on the board is solved, all from
 * GameState. ShareText joins a heading, a result line, one line of squares for each row, and the
 * link. SummariseSolvedPuzzle packs those with the key word, the time and the streak from
 * CurrentStatistics. SharedPuzzleName supplies the name used in both the heading and the title.
 */
#include "core/solved_summary.h"

#include <cstdio>

#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/puzzle_days.h"
#include "core/share_link.h"
#include "core/statistics.h"
#include "core/texts.h"
#include "files/calendar.h"
#include "files/platform.h"

namespace {

// Squares every chat and phone shows: a guess that missed, and the one that found it.
constexpr char MissSquare[] = "\u2B1C";
constexpr char FoundSquare[] = "\U0001F7E9";

// Draws guesses - 1 miss squares and then the found square, capped at ShareSquaresShown squares in
// all. For example, 3 guesses give two misses and the found square. 12 guesses give nine misses,
// the found square and " 12". Zero guesses give the found square alone.
std::string RowLine(int32_t guesses) {
    std::string line;
    const int32_t shown = guesses < ShareSquaresShown ? guesses : ShareSquaresShown;
    for (int32_t square = 1; square < shown; ++square) {
        line += MissSquare;
    }
    line += FoundSquare;
    if (guesses > ShareSquaresShown) {
        line += " " + std::to_string(guesses);
    }
    return line;
}

// The puzzle's name in the heading: a puzzle of the day with its number as well.
std::string SharedPuzzleName() {
    // The date is built for every kind, but a number is computed only for a Day.
    const PuzzleIdentity& identity = GameState.puzzle.identity;
    const LocalDate date{identity.year, identity.month, identity.day};
    const int32_t number = identity.kind == PuzzleKind::Day ? PuzzleDayNumber(date) : 0;
    // Other kinds, and a day whose number is below 1, use the plain board name.
    if (number < 1) {
        return PuzzleOnBoardText();
    }
    // snprintf cuts a longer name at 95 characters.
    char name[96];
    std::snprintf(name, sizeof name, Texts::ShareDayName, Texts::DayPuzzleName,
                  static_cast<int>(number), DateText(date).c_str());
    return name;
}

}  // namespace

std::string ShareText() {
    const DealtPuzzle& puzzle = GameState.puzzle;
    const std::string options =
        PuzzleOptionsText(puzzle.size, puzzle.shortestWord, puzzle.longestWord);
    char heading[192];
    std::snprintf(heading, sizeof heading, Texts::ShareHeading, SharedPuzzleName().c_str(),
                  options.c_str());
    char result[96];
    std::snprintf(result, sizeof result, Texts::ShareResult,
                  StatisticsTime(GameState.gameSeconds).c_str(),
                  static_cast<int>(GameState.guessCount));
    std::string text = std::string(heading) + "\n" + result;
    // A day's puzzle shown again from its record has no guesses by row: no squares
    // then, rather than squares that are not the player's.
    int32_t byRow = 0;
    // The squares are drawn only when the per-row guesses add up to the total guess count.
    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        byRow += GameState.rowGuesses[row];
    }
    if (byRow == GameState.guessCount) {
        for (int32_t row = 0; row < RowsInPlay(); ++row) {
            text += "\n" + RowLine(GameState.rowGuesses[row]);
        }
    }
    return text + "\n" + ShareLinkOnBoard();
}

SolvedSummary SummariseSolvedPuzzle() {
    const std::string title = SharedPuzzleName();
    const std::string time = StatisticsTime(GameState.gameSeconds);
    char result[192];
    std::snprintf(result, sizeof result, Texts::SolvedStatus, title.c_str(), time.c_str(),
                  static_cast<int>(GameState.guessCount));
    std::string keyWord;
    // Stops at the number of rows in play or at the first NUL, whichever comes first.
    for (int32_t row = 0; row < RowsInPlay() && GameState.keyWord[row] != '\0'; ++row) {
        keyWord += GameState.keyWord[row];
    }
    // ShareText and ShareLinkOnBoard are each built again here. The streak is current only if the
    // statistics already hold this game's record.
    return SolvedSummary{PuzzleOnBoardText(),
                         title,
                         GameState.puzzle.identity.kind == PuzzleKind::Day,
                         keyWord,
                         time,
                         GameState.guessCount,
                         CurrentStatistics().currentStreak,
                         ShareText(),
                         ShareLinkOnBoard(),
                         result};
}

// The platform clock is read at each call, so every call gives the time left right then.
std::string NextPuzzleCountdown() {
    return CountdownText(SecondsUntilNextPuzzle(PlatformSecondsNow()));
}
