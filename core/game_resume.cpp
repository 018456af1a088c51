/*
 * Saves the browser's puzzle in progress to its own file and puts it back on the board.
 * CaptureGameInProgress turns GameState into a SavedGame. Write stores it and keeps a clock-free
 * text of it in lastKept, which KeepGameInProgress compares against so that a game is written only
 * when it changed in more than its clocks. RestoreGameInProgress runs the deal steps with the kept
 * puzzle, then copies back each row's letters, guesses and seconds. Start-up and ShowGameFromFiles
 * both read through ReadAndRestore; ShowGameFromFiles first resets to the welcome board and
 * forgets lastKept.
 */
#include "core/game_resume.h"

#include <algorithm>
#include <cstring>

#include "core/checking.h"
#include "core/entry.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/puzzle_setup.h"
#include "core/puzzle_table.h"
#include "core/shell_ops.h"
#include "core/startup.h"
#include "core/statistics.h"

namespace {

// The text of a fixed-size field, up to its NUL.
std::string FieldText(const char* field, size_t size) {
    return std::string(field, std::find(field, field + size, '\0'));
}

// Day and Number map to their own file kinds, and every other kind is saved as Table.
PlayedPuzzle PlayedKind(PuzzleKind kind) {
    return kind == PuzzleKind::Day      ? PlayedPuzzle::Day
           : kind == PuzzleKind::Number ? PlayedPuzzle::Number
                                        : PlayedPuzzle::Table;
}

PuzzleIdentity IdentityOf(const SavedGame& game) {
    switch (game.puzzle) {
    case PlayedPuzzle::Day:
        return PuzzleIdentity{PuzzleKind::Day, game.puzzleDate.year, game.puzzleDate.month,
                              game.puzzleDate.day, 0};
    case PlayedPuzzle::Number:
        return PuzzleIdentity{PuzzleKind::Number, 0, 0, 0, game.number};
    default:
        return PuzzleIdentity{PuzzleKind::Table, 0, 0, 0, 0};
    }
}

// The file's puzzle as dealt; the reader has checked that it holds together.
DealtPuzzle DealtFrom(const SavedGame& game) {
    // Zero-initialised because the copies below take a word's characters without its NUL, so the
    // zeroes end each word, and rows past the size stay empty as DealtPuzzle requires.
    DealtPuzzle dealt{};
    dealt.size = game.size;
    dealt.shortestWord = game.shortestWord;
    dealt.longestWord = game.longestWord;
    dealt.identity = IdentityOf(game);
    for (int32_t row = 0; row < game.size; ++row) {
        const SavedRow& saved = game.rows[static_cast<size_t>(row)];
        std::memcpy(dealt.words[row], saved.word.c_str(), saved.word.size());
        dealt.keyPosition[row] = saved.keyPosition;
    }
    std::memcpy(dealt.keyWord, game.keyWord.c_str(), game.keyWord.size());
    return dealt;
}

// Whether the key column spells the key word; the cue that says so sounded long ago.
bool KeyColumnSpellsKeyWord() {
    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        // Checks each row's letter in its key column against the key word's letter for that row,
        // over the rows in play only.
        if (GameState.playerGrid[row][GameState.keyPosition[row]] != GameState.keyWord[row]) {
            return false;
        }
    }
    return true;
}

// The game last written or brought back, its clocks left out: what KeepGameInProgress
// compares with.
std::string lastKept;

std::string WithoutClocks(SavedGame game) {
    // Zeroing the clocks makes two games that differ only in seconds format to the same text. For
    // example, a tick from 65 to 66 game seconds leaves the text as it was, so KeepGameInProgress
    // writes nothing.
    game.gameSeconds = 0;
    for (SavedRow& row : game.rows) {
        row.seconds = 0;
    }
    return FormatGameInProgress(game);
}

bool Write(const SavedGame& game) {
    if (!WriteGameInProgress(game)) {
        return false;
    }
    // lastKept changes only after a successful write, so a failed write is tried again at the next
    // KeepGameInProgress.
    lastKept = WithoutClocks(game);
    return true;
}

}  // namespace

SavedGame CaptureGameInProgress() {
    const DealtPuzzle& puzzle = GameState.puzzle;
    SavedGame game{};
    game.puzzle = PlayedKind(puzzle.identity.kind);
    if (game.puzzle == PlayedPuzzle::Day) {
        game.puzzleDate = {puzzle.identity.year, puzzle.identity.month, puzzle.identity.day};
    }
    game.number = game.puzzle == PlayedPuzzle::Number ? puzzle.identity.number : 0;
    game.size = puzzle.size;
    game.shortestWord = puzzle.shortestWord;
    game.longestWord = puzzle.longestWord;
    // Ended when nothing is in progress; otherwise Paused or Playing, as the pause flag says.
    game.state = !GameState.inProgress ? SavedState::Ended
                 : GameState.paused    ? SavedState::Paused
                                       : SavedState::Playing;
    game.keyWord = FieldText(puzzle.keyWord, sizeof puzzle.keyWord);
    for (int32_t row = 0; row < puzzle.size && row < MaxRows; ++row) {
        SavedRow saved{};
        saved.word = FieldText(puzzle.words[row], RowWidth);
        saved.keyPosition = puzzle.keyPosition[row];
        // Takes as many characters of the player's row as the word has, so the saved letters
        // always match the word's length.
        saved.letters = std::string(GameState.playerGrid[row], saved.word.size());
        saved.guesses = GameState.rowGuesses[row];
        saved.seconds = GameState.wordSeconds[row];
        game.rows.push_back(saved);
    }
    game.selectedRow = GameState.selectedRow;
    game.gameSeconds = GameState.gameSeconds;
    return game;
}

ResumeResult RestoreGameInProgress(const SavedGame& game) {
    // Each early return leaves GameState untouched. A puzzle on the board wins over the file, and
    // an ended game is never replayed.
    if (GameState.inProgress) {
        return ResumeResult::PuzzleOnBoard;
    }
    if (game.state == SavedState::Ended) {
        return ResumeResult::Finished;
    }
    if (game.size != Settings.puzzleSize || game.shortestWord != Settings.shortestWord ||
        game.longestWord != Settings.longestWord ||
        FindPuzzle(game.size, game.shortestWord, game.longestWord) == nullptr) {
        return ResumeResult::OtherOptions;
    }
    // A day's puzzle that ended meanwhile in another tab has had its one attempt.
    GameRecord ending{};
    if (game.puzzle == PlayedPuzzle::Day &&
        FindDayEnding(StatisticsGames, game.puzzleDate, game.size, game.shortestWord,
                      game.longestWord, &ending)) {
        return ResumeResult::Finished;
    }

    // New puzzle's steps, but nothing is recorded as left (this is the game that was)
    // and the board, the guesses and the clocks are the kept ones.
    ClearForDeal();
    GameState.inProgress = 1;
    GameState.canPause = 1;
    SetUpDealtPuzzle(DealtFrom(game));
    ClearMarks();
    GameState.guessCount = 0;
    // The file holds letters but no marks, so each row is scored again once its letters are
    // copied. guessCount is the sum of the rows' guesses: rows with 2, 0 and 3 guesses give 5.
    for (int32_t row = 0; row < game.size; ++row) {
        const SavedRow& saved = game.rows[static_cast<size_t>(row)];
        std::memcpy(GameState.playerGrid[row], saved.letters.c_str(), saved.letters.size());
        ScoreRow(row);
        GameState.rowGuesses[row] = saved.guesses;
        GameState.wordSeconds[row] = saved.seconds;
        GameState.guessCount += saved.guesses;
    }
    GameState.keyWordFound = KeyColumnSpellsKeyWord() ? 1 : 0;
    GameState.gameSeconds = game.gameSeconds;
    GameState.selectedRow = game.selectedRow;
    // Runs after selectedRow is restored, so the entry line holds that row's letters with the
    // cursor at column 0.
    LoadEntryFromRow();
    ShowDealtBoard(true);
    DrawGameClock();
    DrawWordClock();
    DrawCursor();
    StartClockTimer();
    ShowPuzzleName(PuzzleOnBoardText().c_str());
    // The pause goes through TogglePause after the board is drawn and the timer started, so it
    // stops the timer and blanks the board just as a player's pause does.
    if (game.state == SavedState::Paused) {
        TogglePause();
    }
    ResumeLeftRecord();
    // With lastKept matching the restored game, the first KeepGameInProgress writes nothing until
    // the board changes.
    lastKept = WithoutClocks(game);
    return ResumeResult::Restored;
}

bool SaveGameInProgress() {
    // Nothing is written before the first deal, or while the dealt puzzle has fewer than 3 rows.
    if (!GameState.hasStarted || GameState.puzzle.size < 3) {
        return false;
    }
    return Write(CaptureGameInProgress());
}

void KeepGameInProgress() {
    if (!GameState.hasStarted || GameState.puzzle.size < 3) {
        return;
    }
    const SavedGame game = CaptureGameInProgress();
    if (WithoutClocks(game) != lastKept) {
        Write(game);
    }
}

namespace {

// Reads the file into game and restores what it holds.
ResumeResult ReadAndRestore(SavedGame* game) {
    switch (ReadGameInProgressAtStartUp(game)) {
    case SavedGameRead::None:
        return ResumeResult::NothingKept;
    case SavedGameRead::Damaged:
        return ResumeResult::Damaged;
    default:
        return RestoreGameInProgress(*game);
    }
}

}  // namespace

ResumeResult ResumeGameInProgressAtStartUp() {
    SavedGame game;
    return ReadAndRestore(&game);
}

ResumeResult ShowGameFromFiles() {
    ShowWelcomeBoard();
    // Cleared so the text this tab last wrote cannot hold back the next write of the game taken
    // over.
    lastKept.clear();
    SavedGame game;
    const ResumeResult result = ReadAndRestore(&game);
    GameRecord ending{};
    // Only a day's puzzle with a recorded ending is shown as it ended. Any other Finished result
    // leaves the welcome board.
    if (result == ResumeResult::Finished && game.puzzle == PlayedPuzzle::Day &&
        FindDayEnding(StatisticsGames, game.puzzleDate, game.size, game.shortestWord,
                      game.longestWord, &ending) &&
        ShowEndedPuzzle(DealtFrom(game), ending)) {
        // Shown, not played: nothing to keep until the board changes.
        lastKept = WithoutClocks(CaptureGameInProgress());
    }
    return result;
}
