/*
 * Implements the shell operations that the core calls, each one appending a readable line to the
 * global ShellCalls list. It also gives tests lookups over that list: by exact line or by prefix,
 * counts, and the whole list joined with newlines. Commands, boxes and sound cues are turned into
 * names, so lines read like "OpenBox(Options)"; a value without a name falls back to its number.
 * Only ClearShellCalls empties the list, so a test clears it before the action it checks.
 * WindowPositionText answers whatever ShellWindowPosition holds.
 */
#include "tests/support/recording_shell.h"

#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/shell_ops.h"

std::vector<std::string> ShellCalls;
std::string ShellWindowPosition;

namespace {

void Record(const std::string& call) {
    RecordShellCall(call);
}

// Puts a newline between lines but none after the last: {"A", "B"} gives "A\nB", and an empty
// range gives "".
std::string JoinLines(const std::string* begin, const std::string* end) {
    std::string text;
    for (const std::string* line = begin; line != end; ++line) {
        text += (line == begin ? "" : "\n") + *line;
    }
    return text;
}

std::string CommandName(int32_t command) {
    switch (command) {
        case CmdNewPuzzle: return "NewPuzzle";
        case CmdPauseResume: return "PauseResume";
        case CmdSolvePuzzle: return "SolvePuzzle";
        case CmdPuzzleOfTheDay: return "PuzzleOfTheDay";
        case CmdAnotherPuzzle: return "AnotherPuzzle";
        case CmdCopyResult: return "CopyResult";
        // A command that is not listed shows as its decimal number inside the recorded line.
        default: return std::to_string(command);
    }
}

std::string BoxName(Box box) {
// X-macro: TARNWICK_BOXES expands this once per box into a comparison that returns the box's name.
// A box that is not in the list falls through to its number.
#define TARNWICK_BOX_NAME(name) if (box == Box::name) return #name;
    TARNWICK_BOXES(TARNWICK_BOX_NAME)
#undef TARNWICK_BOX_NAME
    return std::to_string(static_cast<int>(box));
}

std::string CueName(SoundCue cue) {
    switch (cue) {
        case PuzzleSolved: return "PuzzleSolved";
        case SolveRequested: return "SolveRequested";
        case KeyWordComplete: return "KeyWordComplete";
        case StartUp: return "StartUp";
        case OptionsAccepted: return "OptionsAccepted";
        case NotInDictionary: return "NotInDictionary";
    }
    return std::to_string(static_cast<int>(cue));
}

}  // namespace

void RecordShellCall(const std::string& call) {
    ShellCalls.push_back(call);
}

void ClearShellCalls() {
    ShellCalls.clear();
}

// Linear scan from from. A from at or past the end returns -1 without looking at any line.
int FindCall(const std::string& call, size_t from) {
    for (size_t i = from; i < ShellCalls.size(); ++i) {
        if (ShellCalls[i] == call) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int FindCallStarting(const std::string& prefix, size_t from) {
    for (size_t i = from; i < ShellCalls.size(); ++i) {
        // An empty prefix matches every line. A line shorter than the prefix compares unequal, so
        // it never matches.
        if (ShellCalls[i].compare(0, prefix.size(), prefix) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CountCalls(const std::string& call) {
    int count = 0;
    for (const std::string& line : ShellCalls) {
        // Counts exact matches only; "DrawCursor@2" and "DrawCursor@3" are different lines here.
        count += line == call ? 1 : 0;
    }
    return count;
}

int CountCallsStarting(const std::string& prefix) {
    int count = 0;
    for (const std::string& line : ShellCalls) {
        count += line.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    }
    return count;
}

std::string ShellCallsText(size_t from) {
    const std::string* end = ShellCalls.data() + ShellCalls.size();
    // A from at or past the size yields an empty range, so the result is "" instead of an
    // out-of-range pointer.
    return JoinLines(from < ShellCalls.size() ? ShellCalls.data() + from : end, end);
}

std::string Lines(std::initializer_list<std::string> lines) {
    // Uses the same joiner as ShellCallsText, so the expected and actual texts have identical
    // separators.
    return JoinLines(lines.begin(), lines.end());
}

// The title as the Windows window shows it, padding and all.
void SetTitle(const char* name, const char* notice, int32_t indent) {
    // TitleText comes from the core, so the recorded line shows exactly what the core would put in
    // the window title.
    Record("SetTitle(" + TitleText(name, notice, indent) + ")");
}
void SetCommandEnabled(int32_t command, bool enabled) {
    Record("SetCommandEnabled(" + CommandName(command) + (enabled ? ", on)" : ", off)"));
}
void StartClockTimer() { Record("StartClockTimer"); }
void StopClockTimer() { Record("StopClockTimer"); }
void PlayCue(SoundCue cue) { Record("PlayCue(" + CueName(cue) + ")"); }
void StopCues() { Record("StopCues"); }
void RefreshHoverHelp() { Record("RefreshHoverHelp"); }
void ShowNotice(const char* text) { Record(std::string("ShowNotice(") + text + ")"); }
void OpenBox(Box box) { Record("OpenBox(" + BoxName(box) + ")"); }
void ShowHelp() { Record("ShowHelp"); }
void ShowPuzzleName(const char* name) { Record(std::string("ShowPuzzleName(") + name + ")"); }
void ShowPuzzleSolved() { Record("ShowPuzzleSolved"); }
void CopyToClipboard(const char* text) { Record(std::string("CopyToClipboard(") + text + ")"); }
void EndProgram() { Record("EndProgram"); }
std::string WindowPositionText() { return ShellWindowPosition; }

