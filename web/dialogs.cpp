// The rules of the options, dictionary, log and instructions dialogs; the page shows
// them as HTML dialogs and calls in for every button.
#include "web/dialogs.h"

#include <cstring>

#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_table.h"
#include "core/shell_ops.h"
#include "files/dictionary_append.h"
#include "files/game_log.h"
#include "files/settings_file.h"
#include "files/text_viewer.h"
#include "web/shell.h"

namespace {

struct OpenedWith {
    int32_t puzzleSize;
    int32_t shortestWord;
    int32_t longestWord;
};
OpenedWith openedWith;

// What the edit box holds at most; a longer text is cut.
constexpr size_t WordEditLimit = 14;

}  // namespace

void OpenOptions() {
    openedWith = {Settings.puzzleSize, Settings.shortestWord, Settings.longestWord};
}

void AcceptOptions(const OptionsChoice& choice) {
    Settings.dictionaryCheck = choice.dictionaryCheck != 0 ? 1 : 0;
    Settings.soundOn = choice.soundOn != 0 ? 1 : 0;
    Settings.askToQuit = choice.askToQuit != 0 ? 1 : 0;
    if (choice.puzzleSize != 0) {
        Settings.puzzleSize = choice.puzzleSize;
    }
    if (choice.shortestWord != 0 && choice.longestWord != 0) {
        Settings.shortestWord = choice.shortestWord;
        Settings.longestWord = choice.longestWord;
    }
    // A page can be closed at any moment without a word: the options are kept now,
    // not only when the game ends.
    SaveSettings();

    if (Settings.soundOn) {
        PlayCue(OptionsAccepted);
    }

    const bool unchanged = Settings.puzzleSize == openedWith.puzzleSize &&
                           Settings.shortestWord == openedWith.shortestWord &&
                           Settings.longestWord == openedWith.longestWord;
    if (unchanged && GameState.hasStarted) {
        return;
    }
    if (FindPuzzle(Settings.puzzleSize, Settings.shortestWord, Settings.longestWord) != nullptr) {
        GameState.running = 1;
        GameState.inProgress = 0;
        GameState.paused = 0;  // lets New puzzle run when the game was paused
    }
    // As the menu command is sent, whatever the menu item's state.
    NewPuzzle();
}

std::string AddDictionaryWord(const char* text) {
    char word[WordEditLimit + 1] = {};
    std::strncpy(word, text != nullptr ? text : "", WordEditLimit);
    return AddWordFromDialog(word);
}

bool CloseDictionary() {
    if (CloseDictionaryExtension()) {
        return true;
    }
    // The failed reload has shown the missing-files message.
    EndGame("fatal");
    return false;
}

std::string LogText() {
    std::string text;
    LoadViewerText(TextViewer::GameLog, &text);
    return text;
}

std::string LogCaption() { return GameLogCaption(); }

void ClearLog() { ClearGameLog(); }

std::string QuickPlayText() {
    std::string text;
    LoadViewerText(TextViewer::QuickPlay, &text);
    return text;
}
