/*
 * Gives the options dialog its shown values and applies the accepted ones. OptionsOpened keeps a
 * copy of Settings. OptionsShown turns Settings into control values. AcceptOptionsChoice lays the
 * dialog's values over Settings and passes them to ApplyOptions with the kept copy, so
 * OptionsOpened must run before it.
 */
#include "core/options.h"

#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_table.h"

namespace {

// Settings as they stood at the last OptionsOpened; zero-initialized before the first call.
SettingsRecord openedWith{};

bool IsSizeChoice(int32_t size) {
    for (const int32_t choice : SizeChoices) {
        if (choice == size) {
            return true;
        }
    }
    return false;
}

bool IsRangeChoice(int32_t shortestWord, int32_t longestWord) {
    for (const WordRange& choice : RangeChoices) {
        if (choice.shortestWord == shortestWord && choice.longestWord == longestWord) {
            return true;
        }
    }
    return false;
}

// Any nonzero control value counts as on: 5 becomes 1.
int32_t Switch(int32_t value) { return value != 0 ? 1 : 0; }

}  // namespace

// Checks PuzzleTable, not SizeChoices, so a button can exist with no puzzle behind it.
bool IsSizeOffered(int32_t size) {
    for (const Puzzle& puzzle : PuzzleTable) {
        if (puzzle.size == size) {
            return true;
        }
    }
    return false;
}

bool IsRangeOffered(WordRange range) {
    for (const Puzzle& puzzle : PuzzleTable) {
        if (puzzle.shortestWord == range.shortestWord &&
            puzzle.longestWord == range.longestWord) {
            return true;
        }
    }
    return false;
}

void OptionsOpened() { openedWith = Settings; }

OptionsChoice OptionsShown() {
    OptionsChoice shown{Settings.dictionaryCheck, Settings.soundOn, Settings.askToQuit, 0, 0, 0};
    if (IsSizeChoice(Settings.puzzleSize)) {
        shown.puzzleSize = Settings.puzzleSize;
    }
    if (IsRangeChoice(Settings.shortestWord, Settings.longestWord)) {
        shown.shortestWord = Settings.shortestWord;
        shown.longestWord = Settings.longestWord;
    }
    return shown;
}

void AcceptOptionsChoice(const OptionsChoice& choice) {
    SettingsRecord chosen = Settings;
    chosen.dictionaryCheck = Switch(choice.dictionaryCheck);
    chosen.soundOn = Switch(choice.soundOn);
    chosen.askToQuit = Switch(choice.askToQuit);
    // A 0 keeps the current size: a size outside SizeChoices, shown as 0, survives accepting.
    if (choice.puzzleSize != 0) {
        chosen.puzzleSize = choice.puzzleSize;
    }
    // The range changes only when both ends are nonzero.
    if (choice.shortestWord != 0 && choice.longestWord != 0) {
        chosen.shortestWord = choice.shortestWord;
        chosen.longestWord = choice.longestWord;
    }
    ApplyOptions(chosen, openedWith);
}
