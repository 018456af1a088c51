// Recording ended puzzles, and the figures of the statistics dialog.
#include "core/statistics.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "core/game_state.h"
#include "core/puzzle_generator.h"
#include "files/platform.h"

std::vector<GameRecord> StatisticsGames;

namespace {

bool statisticsOn = false;
// The browser records the puzzle in play as left whenever the page is hidden, since
// it may never run again; if it does, that record is the newest one, and whatever
// ends the puzzle next takes its place, so that one game counts once. It is found
// by its content: another tab may have recorded games after it in the meantime.
bool leftRecordPending = false;
GameRecord leftRecord{};

int64_t DaysOf(const LocalDate& date) {
    int64_t days = 0;
    return DayNumber(date.year, date.month, date.day, &days) ? days : INT64_MIN;
}

// One puzzle of the day: its date and options.
using DayAttempt = std::tuple<int64_t, int32_t, int32_t, int32_t>;

DayAttempt AttemptOf(const GameRecord& game) {
    return {DaysOf(game.puzzleDate), game.size, game.shortestWord, game.longestWord};
}

// Which records count: all but the puzzles of the day, of which one each, the first
// ending that is not "left", or the first record while there is none.
std::vector<bool> CountedGames(const std::vector<GameRecord>& games) {
    std::map<DayAttempt, size_t> counted;
    for (size_t i = 0; i < games.size(); ++i) {
        if (games[i].puzzle != PlayedPuzzle::Day) continue;
        const auto [at, first] = counted.emplace(AttemptOf(games[i]), i);
        if (!first && games[at->second].result == GameResult::Left &&
            games[i].result != GameResult::Left) {
            at->second = i;
        }
    }
    std::vector<bool> counts(games.size(), true);
    for (size_t i = 0; i < games.size(); ++i) {
        if (games[i].puzzle == PlayedPuzzle::Day) {
            counts[i] = counted.at(AttemptOf(games[i])) == i;
        }
    }
    return counts;
}

}  // namespace

int32_t GuessBarOf(int32_t guesses, int32_t size) {
    const int64_t words = std::max(size, 1);
    // Twice the guesses per word, rounded: 2 for one guess a word.
    const int64_t halves = (4 * static_cast<int64_t>(std::max(guesses, 0)) + words) / (2 * words);
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(halves - 2, 0), GuessBars - 1));
}

bool FindDayEnding(const std::vector<GameRecord>& games, const LocalDate& date, int32_t size,
                   int32_t shortestWord, int32_t longestWord, GameRecord* ending) {
    GameRecord asked{};
    asked.puzzleDate = date;
    asked.size = size;
    asked.shortestWord = shortestWord;
    asked.longestWord = longestWord;
    const DayAttempt attempt = AttemptOf(asked);
    for (const GameRecord& game : games) {
        if (game.puzzle == PlayedPuzzle::Day && game.result != GameResult::Left &&
            AttemptOf(game) == attempt) {
            *ending = game;
            return true;
        }
    }
    return false;
}

StatisticsFigures ComputeStatistics(const std::vector<GameRecord>& games, const LocalDate& today,
                                    int32_t size, int32_t shortestWord, int32_t longestWord) {
    StatisticsFigures figures{};
    std::set<int64_t> solvedDays;
    std::vector<int32_t> times;
    const std::vector<bool> counts = CountedGames(games);
    for (size_t i = 0; i < games.size(); ++i) {
        if (!counts[i]) continue;
        const GameRecord& game = games[i];
        ++figures.played;
        if (game.result != GameResult::Solved) {
            continue;
        }
        ++figures.solved;
        if (game.puzzle == PlayedPuzzle::Day) {
            solvedDays.insert(DaysOf(game.puzzleDate));
        }
        if (game.size == size && game.shortestWord == shortestWord &&
            game.longestWord == longestWord) {
            times.push_back(game.seconds);
        }
        ++figures.guessBars[GuessBarOf(game.guesses, game.size)];
    }

    int64_t runStart = INT64_MIN;
    int64_t previous = INT64_MIN;
    for (int64_t day : solvedDays) {
        if (day == INT64_MIN) continue;
        if (previous == INT64_MIN || day != previous + 1) runStart = day;
        figures.longestStreak =
            std::max<int32_t>(figures.longestStreak, static_cast<int32_t>(day - runStart + 1));
        previous = day;
    }
    const int64_t now = DaysOf(today);
    int64_t end = solvedDays.count(now) ? now : now - 1;
    while (now != INT64_MIN && solvedDays.count(end)) {
        ++figures.currentStreak;
        --end;
    }

    figures.bestSeconds = -1;
    figures.medianSeconds = -1;
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        figures.bestSeconds = times.front();
        figures.medianSeconds = times[(times.size() - 1) / 2];
    }
    return figures;
}

void StartStatistics() {
    StatisticsGames = ReadStatisticsAtStartUp();
    statisticsOn = true;
    // Read again when a browser tab takes the game back: a record this tab left is the
    // other tab's to settle, and the board comes from the files again.
    leftRecordPending = false;
}

void StopStatistics() {
    statisticsOn = false;
    StatisticsGames.clear();
}

bool RecordPuzzleEnd(GameResult result) {
    // A board without a puzzle (settings naming none) has nothing to record.
    if (!statisticsOn || !GameState.hasStarted || GameState.puzzle.size < 3) {
        return false;
    }
    if (leftRecordPending) {
        for (auto at = StatisticsGames.rbegin(); at != StatisticsGames.rend(); ++at) {
            if (SameGame(*at, leftRecord)) {
                StatisticsGames.erase(std::next(at).base());
                break;
            }
        }
    }
    leftRecordPending = false;
    const LocalDate today = PlatformLocalDate();
    const PuzzleIdentity& identity = GameState.puzzle.identity;
    GameRecord game{};
    game.ended = today;
    game.size = GameState.puzzle.size;
    game.shortestWord = GameState.puzzle.shortestWord;
    game.longestWord = GameState.puzzle.longestWord;
    game.puzzle = identity.kind == PuzzleKind::Day      ? PlayedPuzzle::Day
                  : identity.kind == PuzzleKind::Number ? PlayedPuzzle::Number
                                                        : PlayedPuzzle::Table;
    if (game.puzzle == PlayedPuzzle::Day) {
        game.puzzleDate = {identity.year, identity.month, identity.day};
    }
    game.number = game.puzzle == PlayedPuzzle::Number ? identity.number : 0;
    game.result = result;
    game.seconds = GameState.gameSeconds;
    game.guesses = GameState.guessCount;
    RecordGame(game, &StatisticsGames);
    leftRecord = game;
    return true;
}

void RecordPuzzleLeftAtExit() {
    if (GameState.inProgress) {
        leftRecordPending = RecordPuzzleEnd(GameResult::Left);
    }
}

bool ResumeLeftRecord() {
    if (!statisticsOn || !GameState.hasStarted) {
        return false;
    }
    const PuzzleIdentity& identity = GameState.puzzle.identity;
    const PlayedPuzzle kind = identity.kind == PuzzleKind::Day      ? PlayedPuzzle::Day
                              : identity.kind == PuzzleKind::Number ? PlayedPuzzle::Number
                                                                    : PlayedPuzzle::Table;
    for (auto at = StatisticsGames.rbegin(); at != StatisticsGames.rend(); ++at) {
        const GameRecord& game = *at;
        // The date it ended may be an earlier one than today's: the page may come back
        // after midnight.
        const bool samePuzzle =
            game.puzzle == kind && game.size == GameState.puzzle.size &&
            game.shortestWord == GameState.puzzle.shortestWord &&
            game.longestWord == GameState.puzzle.longestWord &&
            (kind != PlayedPuzzle::Day ||
             (game.puzzleDate.year == identity.year && game.puzzleDate.month == identity.month &&
              game.puzzleDate.day == identity.day)) &&
            (kind != PlayedPuzzle::Number || game.number == identity.number);
        if (samePuzzle && game.result == GameResult::Left &&
            game.seconds == GameState.gameSeconds && game.guesses == GameState.guessCount) {
            leftRecord = game;
            leftRecordPending = true;
            return true;
        }
    }
    return false;
}
