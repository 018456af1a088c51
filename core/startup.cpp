/*
 * Runs the game's start-up in one of two ways: in three calls (StartUpWindow, StartUpPlay,
 * StartUpPuzzlesAndStatistics), or one step per call through StartUpNextStep, which counts its
 * place in nextStep. The file also resets the board to the welcome state, and records whether the
 * settings were read so the end of the program knows whether to write them back.
 */
#include "core/startup.h"

#include <cstdint>
#include <cstring>

#include "core/commands.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/shell_ops.h"
#include "core/statistics.h"
#include "core/texts.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/game_log.h"
#include "files/settings_file.h"

namespace {

// Set only after the settings are read, so a start that stops at BuildDataPaths leaves it false.
bool settingsRead = false;

void Run(void (*step)()) {
    if (step != nullptr) {
        step();
    }
}

void DrawClocks() {
    DrawGameClock();
    DrawWordClock();
}

// The stepped start-up's place: the window, the dictionary's sizes, one step for each
// file, then the clocks, the answer list (read, then arranged) and the statistics.
int32_t nextStep = 0;
constexpr int32_t FirstFileStep = 2;
// Steps 0 and 1 come first, then one step per word length, both ends included. Were the lengths 3
// to 8, steps 2 to 7 would load files and ClocksStep would be 8.
constexpr int32_t ClocksStep =
    FirstFileStep + LongestDictionaryWord - ShortestDictionaryWord + 1;

}  // namespace

bool StartUpWindow(const WindowStartUpSteps& ownSteps) {
    ResetCommandState();
    if (!BuildDataPaths()) {
        return false;
    }
    Settings = ReadSettingsAtStartUp();
    settingsRead = true;

    Run(ownSteps.prepareBackBuffer);
    Run(ownSteps.placeMainWindow);
    if (Settings.soundOn) {
        PlayCue(StartUp);
    }
    PutWelcomeWord();
    Run(ownSteps.prepareClockFont);
    // A log that cannot be made has been reported; the game goes on without it.
    EnsureGameLog();
    return true;
}

bool StartUpPlay() {
    // A load that returns true still stops start-up when it has set fatalError.
    if (!LoadDictionary() || fatalError) {
        return false;
    }
    DrawClocks();
    return true;
}

void StartUpPuzzlesAndStatistics() {
    LoadAnswersAtStartUp();
    StartStatistics();
}

StartUpProgress StartUpNextStep(const WindowStartUpSteps& ownSteps) {
    // Post-increment, so the next call goes on to the following step.
    const int32_t step = nextStep++;
    bool goesOn = true;
    if (step == 0) {
        goesOn = StartUpWindow(ownSteps);
    } else if (step == 1) {
        goesOn = BeginLoadingDictionary() && !fatalError;
    } else if (step < ClocksStep) {
        // Step FirstFileStep loads the file of ShortestDictionaryWord, and each later step loads
        // the next length.
        goesOn = LoadDictionaryFile(ShortestDictionaryWord + step - FirstFileStep) && !fatalError;
    } else if (step == ClocksStep) {
        DrawClocks();
    } else if (step == ClocksStep + 1) {
        ReadAnswersAtStartUp();
    } else if (step == ClocksStep + 2) {
        ArrangeAnswersAtStartUp();
    } else {
        StartStatistics();
        // Resetting the counter makes the next call begin a new start.
        nextStep = 0;
        return StartUpProgress::Done;
    }
    if (!goesOn) {
        nextStep = 0;
        return StartUpProgress::Stopped;
    }
    return StartUpProgress::GoesOn;
}

void ShutDownPuzzlesAndStatistics() {
    RecordPuzzleLeftAtExit();
    StopStatistics();
    FreeAnswers();
}

void ShowWelcomeBoard() {
    StopClockTimer();
    StopCues();
    // The state is cleared before the drawing calls, so they draw an empty board.
    GameState = GameStateRecord{};
    SetTitle(WindowTitle, "", 0);
    PutWelcomeWord();
    ClearRowMarkers();
    DrawEntryLine();
    DrawBoard();
    DrawClocks();
    ShowPuzzleName("");
    SetCommandEnabled(CmdNewPuzzle, true);
    SetCommandEnabled(CmdPuzzleOfTheDay, true);
    SetCommandEnabled(CmdAnotherPuzzle, true);
    SetCommandEnabled(CmdPauseResume, false);
    SetCommandEnabled(CmdSolvePuzzle, false);
    SetCommandEnabled(CmdCopyResult, false);
}

void PutWelcomeWord() {
    static_assert(sizeof Texts::WelcomeWord <= sizeof GameState.entry, "entry too short");
    // The copy includes the terminating nul, but entryLength leaves it out.
    std::memcpy(GameState.entry, Texts::WelcomeWord, sizeof Texts::WelcomeWord);
    GameState.entryLength = static_cast<int32_t>(sizeof Texts::WelcomeWord - 1);
    UpdateEntryHelpArea();
}

bool TakeSettingsToSave() {
    // Clearing the flag makes a second call answer false.
    const bool read = settingsRead;
    settingsRead = false;
    return read;
}
