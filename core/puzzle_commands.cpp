// Puzzle of the day, Another puzzle and the statistics dialog's figures.
#include "core/puzzle_commands.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_generator.h"
#include "core/puzzle_table.h"
#include "core/texts.h"
#include "files/answer_list.h"
#include "files/calendar.h"
#include "files/data_paths.h"
#include "files/platform.h"
#include "files/settings_file.h"

namespace {

// The list and its arrangement; the arrangement points into the list.
struct Answers {
    AnswerList list;
    GeneratorWords words;
};
std::unique_ptr<Answers> answers;
// Read and checked by start-up's first answer step, arranged by its second.
std::unique_ptr<Answers> answersRead;

// The last number dealt in this run for each choice of options: the settings file
// keeps it between runs, but one that cannot be read or written must not deal the
// same puzzle again at every press. By OptionChoice.
std::array<int32_t, PuzzleCount> numbersDealt{};

}  // namespace

void LoadAnswersAtStartUp() {
    ReadAnswersAtStartUp();
    ArrangeAnswersAtStartUp();
}

void ReadAnswersAtStartUp() {
    answers.reset();
    answersRead = std::make_unique<Answers>();
    // After the dictionary: a word it lacks could never be solved, and is left out.
    if (!LoadPlayableAnswerList(DataPaths.answerListFile, &answersRead->list)) {
        answersRead.reset();
    }
}

void ArrangeAnswersAtStartUp() {
    if (answersRead == nullptr) {
        return;
    }
    answersRead->words = ArrangeAnswers(answersRead->list);
    answers = std::move(answersRead);
}

bool AnswersLoaded() { return answers != nullptr; }

void FreeAnswers() {
    answers.reset();
    answersRead.reset();
    numbersDealt.fill(0);
}

void DealPuzzleOfTheDay() {
    const LocalDate today = PlatformLocalDate();
    DealtPuzzle puzzle{};
    // Without the list, or for options that name no puzzle, New puzzle's own steps:
    // the table's puzzle, or the notice that says why there is none.
    if (answers == nullptr ||
        !DayPuzzle(answers->words, Settings.puzzleSize, Settings.shortestWord,
                   Settings.longestWord, today.year, today.month, today.day, &puzzle)) {
        NewPuzzle();
        return;
    }
    // One attempt a day: once the day's puzzle has ended it is only shown again.
    GameRecord ending{};
    if (FindDayEnding(StatisticsGames, today, Settings.puzzleSize, Settings.shortestWord,
                      Settings.longestWord, &ending)) {
        ShowEndedPuzzle(puzzle, ending);
        return;
    }
    NewDealtPuzzle(puzzle);
}

void DealAnotherPuzzle() {
    const int32_t size = Settings.puzzleSize;
    const int32_t shortest = Settings.shortestWord;
    const int32_t longest = Settings.longestWord;
    // The file's number may be ahead: another browser tab played on.
    const int32_t choice = OptionChoice(size, shortest, longest);
    const int32_t dealtHere = choice < 0 ? 0 : numbersDealt[static_cast<size_t>(choice)];
    const int32_t last = std::max(ReadLastNumber(size, shortest, longest), dealtHere);
    const int32_t next = last < INT32_MAX ? last + 1 : 1;
    DealtPuzzle puzzle{};
    if (answers == nullptr ||
        !NumberedPuzzle(answers->words, size, shortest, longest, next, &puzzle)) {
        NewPuzzle();
        return;
    }
    // Dealt, so the options are a choice of the table's.
    if (NewDealtPuzzle(puzzle)) {
        numbersDealt[static_cast<size_t>(choice)] = next;
        SaveLastNumber(size, shortest, longest, next);
    }
}

bool MakeNamedPuzzle(const PuzzleIdentity& identity, int32_t size, int32_t shortestWord,
                     int32_t longestWord, DealtPuzzle* out) {
    switch (identity.kind) {
    case PuzzleKind::Day:
        return answers != nullptr &&
               DayPuzzle(answers->words, size, shortestWord, longestWord, identity.year,
                         identity.month, identity.day, out);
    case PuzzleKind::Number:
        return answers != nullptr && identity.number >= 1 &&
               NumberedPuzzle(answers->words, size, shortestWord, longestWord, identity.number,
                              out);
    default:
        if (const Puzzle* table = FindPuzzle(size, shortestWord, longestWord)) {
            *out = DealtFromTable(*table);
            return true;
        }
        return false;
    }
}

namespace {

bool SameOptions(const LinkedPuzzle& linked) {
    return linked.size == Settings.puzzleSize && linked.shortestWord == Settings.shortestWord &&
           linked.longestWord == Settings.longestWord;
}

bool SameIdentity(const PuzzleIdentity& a, const PuzzleIdentity& b) {
    return a.kind == b.kind && a.year == b.year && a.month == b.month && a.day == b.day &&
           a.number == b.number;
}

}  // namespace

std::string LinkedPuzzleQuestion(const LinkedPuzzle& linked) {
    if (SameOptions(linked)) {
        return "";
    }
    char text[256];
    std::snprintf(text, sizeof text, Texts::LinkOtherOptions,
                  PuzzleOptionsText(linked.size, linked.shortestWord, linked.longestWord).c_str(),
                  PuzzleOptionsText(Settings.puzzleSize, Settings.shortestWord,
                                    Settings.longestWord)
                      .c_str());
    return text;
}

bool OpenLinkedPuzzle(const LinkedPuzzle& linked) {
    DealtPuzzle puzzle{};
    if (!MakeNamedPuzzle(linked.identity, linked.size, linked.shortestWord, linked.longestWord,
                         &puzzle)) {
        return false;
    }
    if (GameState.inProgress && SameOptions(linked) &&
        SameIdentity(GameState.puzzle.identity, puzzle.identity)) {
        return true;
    }
    if (GameState.paused) {
        TogglePause();
    }
    if (!SameOptions(linked)) {
        Settings.puzzleSize = linked.size;
        Settings.shortestWord = linked.shortestWord;
        Settings.longestWord = linked.longestWord;
        SaveSettings(Settings);
    }
    GameRecord ending{};
    if (linked.identity.kind == PuzzleKind::Day &&
        FindDayEnding(StatisticsGames,
                      LocalDate{linked.identity.year, linked.identity.month, linked.identity.day},
                      linked.size, linked.shortestWord, linked.longestWord, &ending)) {
        return ShowEndedPuzzle(puzzle, ending);
    }
    return NewDealtPuzzle(puzzle);
}

std::string PuzzleOnBoardText() {
    if (!GameState.hasStarted || GameState.puzzle.size < 3) {
        return "";
    }
    const PuzzleIdentity& identity = GameState.puzzle.identity;
    switch (identity.kind) {
    case PuzzleKind::Day:
        return std::string(Texts::DayPuzzleName) + " " +
               DateText(LocalDate{identity.year, identity.month, identity.day});
    case PuzzleKind::Number:
        return std::string(Texts::NumberedPuzzleName) + " " + std::to_string(identity.number);
    default:
        return Texts::TablePuzzleName;
    }
}

StatisticsFigures CurrentStatistics() {
    const LocalDate today = PlatformLocalDate();
    return ComputeStatistics(StatisticsGames, today,
                             Settings.puzzleSize, Settings.shortestWord, Settings.longestWord);
}

std::string PuzzleOptionsText(int32_t size, int32_t shortestWord, int32_t longestWord) {
    char text[96];
    std::snprintf(text, sizeof text, Texts::PuzzleOptionsName, static_cast<int>(size),
                  static_cast<int>(shortestWord), static_cast<int>(longestWord));
    return text;
}

std::string StatisticsTimesFor() {
    char text[128];
    std::snprintf(text, sizeof text, Texts::StatisticsTimesFor,
                  PuzzleOptionsText(Settings.puzzleSize, Settings.shortestWord,
                                    Settings.longestWord)
                      .c_str());
    return text;
}

std::string StatisticsTime(int32_t seconds) {
    if (seconds < 0) {
        return "-";
    }
    char text[32];
    if (seconds < 3600) {
        std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(seconds / 60),
                      static_cast<int>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%d:%02d:%02d", static_cast<int>(seconds / 3600),
                      static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60));
    }
    return text;
}

std::string GuessBarLabel(int32_t bar) {
    const int32_t halves = bar + 2;  // twice the guesses per word
    return std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "") +
           (bar >= GuessBars - 1 ? "+" : "");
}

int32_t TallestGuessBar(const StatisticsFigures& figures) {
    return std::max(1, *std::max_element(figures.guessBars, figures.guessBars + GuessBars));
}
