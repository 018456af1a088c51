#include "core/solved_summary.h"

#include <cstdio>

#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/statistics.h"
#include "core/texts.h"

namespace {

// Squares every chat and phone shows: a guess that missed, and the one that found it.
constexpr char MissSquare[] = "\u2B1C";
constexpr char FoundSquare[] = "\U0001F7E9";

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

}  // namespace

std::string ShareText() {
    const DealtPuzzle& puzzle = GameState.puzzle;
    const std::string options =
        PuzzleOptionsText(puzzle.size, puzzle.shortestWord, puzzle.longestWord);
    char heading[192];
    std::snprintf(heading, sizeof heading, Texts::ShareHeading, PuzzleOnBoardText().c_str(),
                  options.c_str());
    char result[96];
    std::snprintf(result, sizeof result, Texts::ShareResult,
                  StatisticsTime(GameState.gameSeconds).c_str(),
                  static_cast<int>(GameState.guessCount));
    std::string text = std::string(heading) + "\n" + result;
    // A day's puzzle shown again from its record has no guesses by row: no squares
    // then, rather than squares that are not the player's.
    int32_t byRow = 0;
    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        byRow += GameState.rowGuesses[row];
    }
    if (byRow != GameState.guessCount) {
        return text;
    }
    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        text += "\n" + RowLine(GameState.rowGuesses[row]);
    }
    return text;
}

SolvedSummary SummariseSolvedPuzzle() {
    return SolvedSummary{PuzzleOnBoardText(), StatisticsTime(GameState.gameSeconds),
                         GameState.guessCount, CurrentStatistics().currentStreak, ShareText()};
}
