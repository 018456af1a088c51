#include "core/startup.h"

#include <cstring>

#include "core/commands.h"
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

bool settingsRead = false;

void Run(void (*step)()) {
    if (step != nullptr) {
        step();
    }
}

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
    if (!LoadDictionary() || fatalError) {
        return false;
    }
    DrawGameClock();
    DrawWordClock();
    return true;
}

void StartUpPuzzlesAndStatistics() {
    LoadAnswersAtStartUp();
    StartStatistics();
}

void ShutDownPuzzlesAndStatistics() {
    RecordPuzzleLeftAtExit();
    StopStatistics();
    FreeAnswers();
}

void PutWelcomeWord() {
    static_assert(sizeof Texts::WelcomeWord <= sizeof GameState.entry, "entry too short");
    std::memcpy(GameState.entry, Texts::WelcomeWord, sizeof Texts::WelcomeWord);
    GameState.entryLength = static_cast<int32_t>(sizeof Texts::WelcomeWord - 1);
    UpdateEntryHelpArea();
}

bool TakeSettingsToSave() {
    const bool read = settingsRead;
    settingsRead = false;
    return read;
}
