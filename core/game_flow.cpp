// Starting a puzzle, the clocks, pause and resume, and the end of a solved puzzle.
#include "core/game_flow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/commands.h"
#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/puzzle_setup.h"
#include "core/puzzle_table.h"
#include "core/shell_ops.h"
#include "core/statistics.h"
#include "core/texts.h"
#include "files/game_log.h"

namespace {

// Puzzle of the day and Another puzzle deal nothing while the game is paused, so they
// are grayed with New puzzle, after the calls that change the other items.
void EnableDealCommands(bool enabled) {
    SetCommandEnabled(CmdPuzzleOfTheDay, enabled);
    SetCommandEnabled(CmdAnotherPuzzle, enabled);
}

// Spaces that push the pause notice to the right of the title bar.
constexpr int32_t PauseIndent = 57;

// The text of a fixed-size field, up to its NUL.
std::string FieldText(const char* field, size_t size) {
    return std::string(field, std::find(field, field + size, '\0'));
}

// What the game log keeps of the puzzle just solved: its rows as far as the size
// setting goes.
SolvedPuzzle PuzzleForTheLog() {
    SolvedPuzzle puzzle;
    puzzle.gameSeconds = GameState.gameSeconds;
    puzzle.keyWord = FieldText(GameState.keyWord, sizeof GameState.keyWord);
    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        puzzle.words.push_back(FieldText(GameState.solution[row], RowWidth));
    }
    return puzzle;
}

}  // namespace

void ClearForDeal() {
    StopCues();
    SetTitle(WindowTitle, "", 0);
    ClearRowMarkers();
    GameState.hasStarted = 1;
}

void ShowDealtBoard(bool playing) {
    UpdateEntryHelpArea();
    SetCommandEnabled(CmdNewPuzzle, true);
    SetCommandEnabled(CmdPauseResume, playing);
    SetCommandEnabled(CmdSolvePuzzle, playing);
    DrawRowClues();
    DrawEntryLine();
    DrawBoard();
}

std::string NoPuzzleNotice(int32_t size, int32_t shortestWord, int32_t longestWord) {
    char text[160];
    std::snprintf(text, sizeof text, Texts::NoPuzzleNotice, static_cast<int>(size),
                  static_cast<int>(shortestWord), static_cast<int>(longestWord));
    return text;
}

namespace {

// New puzzle's steps, for the table's puzzle (dealt nullptr) or one already made;
// false when the game stays as it was.
bool StartPuzzle(const DealtPuzzle* dealt) {
    if (GameState.paused) {
        return false;
    }
    // Only a hand-edited settings file can name a combination the table lacks; dealing
    // it would leave a board with no squares and clocks running, so keep the game as it is.
    if (FindPuzzle(Settings.puzzleSize, Settings.shortestWord, Settings.longestWord) ==
        nullptr) {
        Notify(NoPuzzleNotice(Settings.puzzleSize, Settings.shortestWord, Settings.longestWord)
                   .c_str());
        return false;
    }
    if (GameState.inProgress) {
        RecordPuzzleEnd(GameResult::Left);
    }

    ClearForDeal();
    GameState.inProgress = 1;
    GameState.canPause = 1;
    GameState.selectedRow = 0;
    GameState.cursorColumn = 0;
    if (dealt != nullptr) {
        SetUpDealtPuzzle(*dealt);
    } else {
        SetUpPuzzle();
    }
    ClearMarks();
    GameState.guessCount = 0;
    std::memset(GameState.rowGuesses, 0, sizeof GameState.rowGuesses);
    GameState.gameSeconds = 0;
    std::memset(GameState.wordSeconds, 0, sizeof GameState.wordSeconds);
    GameState.entryLength = GameState.wordLength[0];
    ShowDealtBoard(true);
    DrawBlankClocks();
    DrawCursor();
    StartClockTimer();
    ShowPuzzleName(PuzzleOnBoardText().c_str());
    SetCommandEnabled(CmdCopyResult, false);
    return true;
}

}  // namespace

void NewPuzzle() {
    StartPuzzle(nullptr);
}

bool NewDealtPuzzle(const DealtPuzzle& puzzle) {
    if (puzzle.size != Settings.puzzleSize || puzzle.shortestWord != Settings.shortestWord ||
        puzzle.longestWord != Settings.longestWord) {
        return false;
    }
    return StartPuzzle(&puzzle);
}

bool ShowEndedPuzzle(const DealtPuzzle& puzzle, const GameRecord& ending) {
    if (GameState.paused || puzzle.size != Settings.puzzleSize ||
        puzzle.shortestWord != Settings.shortestWord ||
        puzzle.longestWord != Settings.longestWord) {
        return false;
    }
    if (GameState.inProgress) {
        RecordPuzzleEnd(GameResult::Left);
    }
    if (GameState.running) {
        EraseCursor();
    }
    StopClockTimer();
    ClearForDeal();
    GameState.selectedRow = 0;
    GameState.cursorColumn = 0;
    SetUpDealtPuzzle(puzzle);
    ClearMarks();
    GameState.running = 0;
    GameState.inProgress = 0;
    GameState.canPause = 0;

    // The record keeps no row's guesses, so the board shows what every such ending
    // looks like: the solution, all right when the player found it.
    const bool solved = ending.result == GameResult::Solved;
    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        std::memcpy(GameState.playerGrid[row], GameState.solution[row], RowWidth);
        for (int32_t column = 0; column < LettersInRow(row); ++column) {
            GameState.squareMark[row][column] = solved ? MarkRightPlace : MarkNone;
        }
    }
    GameState.keyWordFound = solved ? 1 : 0;
    GameState.guessCount = ending.guesses;
    std::memset(GameState.rowGuesses, 0, sizeof GameState.rowGuesses);
    GameState.gameSeconds = ending.seconds;
    std::memset(GameState.wordSeconds, 0, sizeof GameState.wordSeconds);
    GameState.entryLength = GameState.wordLength[0];
    std::memcpy(GameState.entry, GameState.playerGrid[0],
                static_cast<size_t>(LettersInRow(0)));
    ShowDealtBoard(false);
    DrawBlankClocks();
    DrawGameClock();
    ShowPuzzleName(PuzzleOnBoardText().c_str());
    // A day solved shows its result again; one given up claims nothing.
    SetCommandEnabled(CmdCopyResult, solved);
    if (solved) {
        ShowPuzzleSolved();
    }
    return true;
}

void TogglePause() {
    if (GameState.canPause) {
        if (!GameState.running) {
            return;
        }
        GameState.running = 0;
        GameState.canPause = 0;
        GameState.paused = 1;
        SetTitle(WindowTitle, Texts::PausedNotice, PauseIndent);
        SetCommandEnabled(CmdNewPuzzle, false);
        SetCommandEnabled(CmdSolvePuzzle, false);
        BlankEntryLetters();
        BlankBoard();
        EraseCursor();
        StopClockTimer();
        EnableDealCommands(false);
    } else {
        if (GameState.running || !GameState.inProgress) {
            return;
        }
        GameState.running = 1;
        GameState.canPause = 1;
        GameState.paused = 0;
        SetTitle(WindowTitle, "", 0);
        SetCommandEnabled(CmdNewPuzzle, true);
        SetCommandEnabled(CmdSolvePuzzle, true);
        DrawEntryLetters();
        DrawBoard();
        DrawCursor();
        StartClockTimer();
        EnableDealCommands(true);
    }
}

void ClockTick(int32_t timerId) {
    if (timerId != ClockTimerId) {
        return;
    }
    ++GameState.gameSeconds;
    DrawGameClock();
    if (GameState.selectedRow >= 0 && GameState.selectedRow < MaxRows) {
        ++GameState.wordSeconds[GameState.selectedRow];
    }
    DrawWordClock();
}

void FinishPuzzle() {
    // The clock stops first, so that a message about a failed write cannot let it
    // count on. The line and the record are written in the same key press as the cue,
    // so that in the browser the save they ask for is on its way before the page can go.
    StopClockTimer();
    GameState.running = 0;
    if (Settings.soundOn) {
        PlayCue(PuzzleSolved);
    }
    AppendGameLog(PuzzleForTheLog());
    RecordPuzzleEnd(GameResult::Solved);
    EndPuzzle();
    GameState.keyWordFound = 1;  // the key column shows in the right-place colour
    EraseCursor();
}

void EndPuzzle() {
    GameState.inProgress = 0;
    GameState.canPause = 0;
    SetCommandEnabled(CmdPauseResume, false);
    SetCommandEnabled(CmdSolvePuzzle, false);
}

void ApplyOptions(const SettingsRecord& chosen, const SettingsRecord& openedWith) {
    Settings = chosen;
    if (Settings.soundOn) {
        PlayCue(OptionsAccepted);
    }
    const bool samePuzzle = chosen.puzzleSize == openedWith.puzzleSize &&
                            chosen.shortestWord == openedWith.shortestWord &&
                            chosen.longestWord == openedWith.longestWord;
    if (samePuzzle && GameState.hasStarted) {
        return;  // the running puzzle, if any, goes on
    }
    // A size or range that only an edited settings file can hold names no puzzle:
    // the game stays as it was and New puzzle tells the player why.
    const bool wasPaused = GameState.paused != 0;
    if (FindPuzzle(Settings.puzzleSize, Settings.shortestWord, Settings.longestWord) != nullptr) {
        if (GameState.inProgress) {
            RecordPuzzleEnd(GameResult::Left);
        }
        GameState.running = 1;
        GameState.inProgress = 0;
        GameState.paused = 0;  // lets New puzzle run when the game was paused
    }
    NewPuzzle();
    if (wasPaused && !GameState.paused) {
        EnableDealCommands(true);
    }
}

std::string TitleText(const char* name, const char* notice, int32_t indent) {
    std::string title = name;
    if (notice[0] != '\0') {
        title += std::string(indent > 0 ? static_cast<size_t>(indent) : 0, ' ') + notice;
    }
    return title;
}

std::string FormatClock(int32_t seconds) {
    const int hours = static_cast<int>(seconds / 3600);
    const int minutes = static_cast<int>(seconds % 3600 / 60);
    const int secs = static_cast<int>(seconds % 60);
    char text[32];
    if (hours == 0) {
        std::snprintf(text, sizeof text, "%d%d:%d%d", minutes / 10, minutes % 10, secs / 10,
                      secs % 10);
    } else {
        std::snprintf(text, sizeof text, "%d:%d%d:%d%d", hours, minutes / 10, minutes % 10,
                      secs / 10, secs % 10);
    }
    return text;
}
