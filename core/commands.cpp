// The menu commands for every front end: what each does, when each can be given,
// the clock rule for boxes, and the end of the program.
#include "core/commands.h"

#include "core/checking.h"
#include "core/game_flow.h"
#include "core/game_resume.h"
#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/solved_summary.h"
#include "core/startup.h"
#include "core/statistics.h"
#include "core/texts.h"
#include "files/dictionary.h"
#include "files/game_log.h"
#include "files/platform.h"
#include "files/settings_file.h"
#include "resources/resource_ids.h"

namespace {

int32_t boxesOpen = 0;
bool ended = false;

// Settings written now, with the window's position where the front end has one.
void KeepSettings() {
    const std::string position = WindowPositionText();
    SaveSettings(Settings, position.empty() ? nullptr : position.c_str());
}

}  // namespace

void ResetCommandState() {
    boxesOpen = 0;
    ended = false;
}

namespace {

// What each command of the menu does: one row a command.
struct CommandAction {
    int32_t command;
    void (*run)();
};

constexpr CommandAction CommandActions[] = {
    {CMD_NEW_PUZZLE, NewPuzzle},
    {CMD_PUZZLE_OF_THE_DAY, DealPuzzleOfTheDay},
    {CMD_ANOTHER_PUZZLE, DealAnotherPuzzle},
    {CMD_PAUSE_RESUME, TogglePause},
    {CMD_SOLVE_PUZZLE, AskToSolve},
    {CMD_EXIT, RequestQuit},
    {CMD_HELP, ShowHelp},  // beside the game: the clocks go on
    {CMD_OPTIONS, [] { OpenModalBox(Box::Options); }},
    {CMD_EXTEND_DICTIONARY, [] { OpenModalBox(Box::Dictionary); }},
    {CMD_VIEW_LOG, [] { OpenModalBox(Box::Log); }},
    {CMD_QUICK_PLAY, [] { OpenModalBox(Box::QuickPlay); }},
    {CMD_HOW_TO_PLAY, [] { OpenModalBox(Box::HowToPlay); }},
    {CMD_ABOUT, [] { OpenModalBox(Box::About); }},
    {CMD_CONTACT_EMAIL, [] { OpenModalBox(Box::ContactEmail); }},
    {CMD_CONTACT_WEB, [] { OpenModalBox(Box::ContactWeb); }},
    {CMD_STATISTICS, [] { OpenModalBox(Box::Statistics); }},
    {CMD_COPY_RESULT, [] { CopyToClipboard(ShareText().c_str()); }},
};

}  // namespace

bool RunCommand(int32_t command) {
    for (const CommandAction& action : CommandActions) {
        if (action.command == command) {
            if (CommandEnabled(command)) {
                action.run();
            }
            return true;
        }
    }
    return false;  // no command of the game's: the front end's to pass on
}

bool CommandEnabled(int32_t command) {
    if (ended) {
        return false;
    }
    switch (command) {
    case CMD_NEW_PUZZLE:
    case CMD_PUZZLE_OF_THE_DAY:
    case CMD_ANOTHER_PUZZLE:
        return !GameState.paused;
    case CMD_PAUSE_RESUME:
        return GameState.inProgress != 0;
    case CMD_SOLVE_PUZZLE:
        return GameState.inProgress && !GameState.paused;
    case CMD_COPY_RESULT:
        // A puzzle given up has no result to share: its text would claim it solved.
        return PuzzleSolvedByPlayer();
    default:
        return true;
    }
}

void BoxOpened() {
    if (boxesOpen++ == 0 && GameState.running && !ended) {
        StopClockTimer();
    }
}

void BoxClosed() {
    if (boxesOpen > 0) {
        --boxesOpen;
    }
    // A box may have started a puzzle (Options) or ended the game (the quit question).
    if (boxesOpen == 0 && GameState.running && !ended) {
        StartClockTimer();
    }
}

void OpenModalBox(Box box) {
    BoxOpened();
    OpenBox(box);
}

void Notify(const char* text) {
    BoxOpened();
    ShowNotice(text);
}

void AskToSolve() {
    if (GameState.running && GameState.puzzle.identity.kind != PuzzleKind::Table) {
        OpenModalBox(Box::SolveQuestion);
    } else {
        SolvePuzzle();
    }
}

const char* SolveQuestionText() {
    return GameState.puzzle.identity.kind == PuzzleKind::Day ? Texts::SolveDayQuestion
                                                             : Texts::SolveNumberQuestion;
}

void SolveQuestionAnswered(bool yes) {
    if (yes && !ended && CommandEnabled(CMD_SOLVE_PUZZLE)) {
        SolvePuzzle();
    }
}

void RequestQuit() {
    if (ended) {
        return;
    }
    if (Settings.askToQuit) {
        OpenModalBox(Box::QuitQuestion);
    } else {
        EndProgram();
    }
}

bool AsksBeforeLeaving() {
    return !ended && Settings.askToQuit && GameState.inProgress;
}

void SuspendGame() {
    if (ended) {
        return;
    }
    RecordPuzzleLeftAtExit();
    KeepSettings();
}

void FilesTaken() {
    BoxOpened();
}

bool FilesBack() {
    if (ended) {
        return false;
    }
    Settings = ReadSettingsAtStartUp();
    EnsureGameLog();
    // The other tab's games too; a puzzle left there is recorded there.
    StartStatistics();
    if (!ReloadDictionary()) {
        PlatformDestroyMainWindow();
        return false;
    }
    ShowGameFromFiles();
    BoxClosed();
    return true;
}

void ShutDownGame() {
    if (ended) {
        return;
    }
    ended = true;
    StopClockTimer();
    ShutDownPuzzlesAndStatistics();
    if (TakeSettingsToSave()) {
        KeepSettings();
    }
    FreeDictionary();
}

bool GameEnded() { return ended; }
