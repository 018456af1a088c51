// The flow of a game: New, Pause/Resume, Solve and the end, the Puzzle menu, the clocks.

#include <gtest/gtest.h>

#include <string>

#include "core/checking.h"
#include "core/commands.h"
#include "core/entry.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "tests/support/core_test.h"
#include "tests/support/recording_shell.h"

namespace {

const std::string PausedTitle = "SetTitle(Tarnwick" + std::string(57, ' ') + "Game Paused)";

// Counts CRLF pairs, so a last line with no CRLF is not counted; the search resumes two characters
// past each match, so "\r\n\r\n" counts as 2.
size_t CountLines(const std::string& text) {
    size_t lines = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) {
        ++lines;
    }
    return lines;
}

// StartNames and EventNames are indexed by these enum values and must stay in the same order.
enum class Start { NoPuzzle, Running, Paused, OverSolved, OverRevealed };
enum class Event { New, PauseResume, Solve };
const char* const StartNames[] = {"No puzzle yet", "Running", "Paused", "Over (solved)",
                                  "Over (revealed)"};
const char* const EventNames[] = {"New puzzle", "Pause/Resume", "Solve puzzle"};

// Only four exact combinations of the five flags get a name; any other mix gives "inconsistent
// flags", so a transition that leaves the flags out of step fails. A solved game and a revealed
// one both read as "Over".
std::string StateName() {
    const GameStateRecord& g = GameState;
    if (!g.hasStarted && !g.running && !g.paused && !g.inProgress && !g.canPause) {
        return "No puzzle yet";
    }
    if (g.hasStarted && g.running && g.inProgress && g.canPause && !g.paused) {
        return "Running";
    }
    if (g.hasStarted && g.paused && g.inProgress && !g.running && !g.canPause) {
        return "Paused";
    }
    if (g.hasStarted && !g.running && !g.inProgress && !g.canPause && !g.paused) {
        return "Over";
    }
    return "inconsistent flags";
}

// The Puzzle menu as loaded, then every enable/gray the core asked for: N, P, S, D
// and A for New puzzle, Pause/Resume, Solve puzzle, Puzzle of the day and Another
// puzzle when enabled, - when grayed.
std::string MenuState() {
    std::string menu = "N--DA";
    const struct {
        const char* call;
        size_t item;
        char shown;
    } changes[] = {
        {"SetCommandEnabled(NewPuzzle, on)", 0, 'N'},
        {"SetCommandEnabled(NewPuzzle, off)", 0, '-'},
        {"SetCommandEnabled(PauseResume, on)", 1, 'P'},
        {"SetCommandEnabled(PauseResume, off)", 1, '-'},
        {"SetCommandEnabled(SolvePuzzle, on)", 2, 'S'},
        {"SetCommandEnabled(SolvePuzzle, off)", 2, '-'},
        {"SetCommandEnabled(PuzzleOfTheDay, on)", 3, 'D'},
        {"SetCommandEnabled(PuzzleOfTheDay, off)", 3, '-'},
        {"SetCommandEnabled(AnotherPuzzle, on)", 4, 'A'},
        {"SetCommandEnabled(AnotherPuzzle, off)", 4, '-'},
    };
    // The recorded calls are replayed in order, so the last enable or gray for an item decides its
    // letter.
    for (const std::string& call : ShellCalls) {
        for (const auto& change : changes) {
            if (call == change.call) {
                menu[change.item] = change.shown;
            }
        }
    }
    return menu;
}

// One row of the table: the state built first, the event, the state name and menu expected after
// it, and whether the event must be refused.
struct Transition {
    Start from;
    Event event;
    const char* to;
    const char* menu;  // afterwards, as MenuState gives it
    bool refused;      // nothing at all happens
};

class FlowTest : public CoreTest {};

TEST_F(FlowTest, TransitionsAndPuzzleMenu) {
    // New while paused is refused and leaves only Pause/Resume enabled; Pause/Resume and Solve do
    // nothing without a game in progress.
    const Transition table[] = {
        {Start::NoPuzzle, Event::New, "Running", "NPSDA", false},
        {Start::Running, Event::New, "Running", "NPSDA", false},
        {Start::OverSolved, Event::New, "Running", "NPSDA", false},
        {Start::OverRevealed, Event::New, "Running", "NPSDA", false},
        {Start::Paused, Event::New, "Paused", "-P---", true},
        {Start::Running, Event::PauseResume, "Paused", "-P---", false},
        {Start::Paused, Event::PauseResume, "Running", "NPSDA", false},
        {Start::NoPuzzle, Event::PauseResume, "No puzzle yet", "N--DA", true},
        {Start::OverSolved, Event::PauseResume, "Over", "N--DA", true},
        {Start::OverRevealed, Event::PauseResume, "Over", "N--DA", true},
        {Start::Running, Event::Solve, "Over", "N--DA", false},
        {Start::NoPuzzle, Event::Solve, "No puzzle yet", "N--DA", true},
        {Start::Paused, Event::Solve, "Paused", "-P---", true},
        {Start::OverSolved, Event::Solve, "Over", "N--DA", true},
    };
    for (const Transition& t : table) {
        // Each row starts from a reset game; an over game is reached by typing the words for
        // "solved" and by SolvePuzzle for "revealed".
        ResetGame();
        switch (t.from) {
            case Start::NoPuzzle:
                break;
            case Start::Running:
                NewPuzzle();
                break;
            case Start::Paused:
                NewPuzzle();
                TogglePause();
                break;
            case Start::OverSolved:
                NewPuzzle();
                SolveByTyping();
                break;
            case Start::OverRevealed:
                NewPuzzle();
                SolvePuzzle();
                break;
        }
        const std::string label = std::string(EventNames[static_cast<int>(t.event)]) + " in " +
                                  StartNames[static_cast<int>(t.from)];
        const GameStateRecord before = GameState;
        // Marks where the event's own calls begin, so a refused event is checked for calls made by
        // the event alone.
        const size_t callsBefore = ShellCalls.size();
        switch (t.event) {
            case Event::New:
                NewPuzzle();
                break;
            case Event::PauseResume:
                TogglePause();
                break;
            case Event::Solve:
                SolvePuzzle();
                break;
        }
        EXPECT_EQ(StateName(), t.to) << label;
        EXPECT_EQ(MenuState(), t.menu) << label;
        if (t.refused) {
            EXPECT_EQ(ShellCallsText(callsBefore), "") << label;
            EXPECT_EQ(ChangedFields(before), "") << label;
        }
    }
}

// Solving by typing plays the PuzzleSolved cue and no other, and writes exactly one log line.
TEST_F(FlowTest, LastRowSolvedEndsAndLogsOnce) {
    NewPuzzle();
    SolveByTyping();
    EXPECT_EQ(StateName(), "Over");
    EXPECT_EQ(MenuState(), "N--DA");
    EXPECT_EQ(GameState.keyWordFound, 1);
    EXPECT_EQ(CountCalls("PlayCue(PuzzleSolved)"), 1);
    EXPECT_EQ(CountCallsStarting("PlayCue"), 1) << ShellCallsText();
    EXPECT_EQ(CountLines(ReadLog()), 1u) << ReadLog();
}

// Row 2 is selected and has letters typed, so the new deal must clear row 2's markers before
// drawing row 0.
TEST_F(FlowTest, NewPuzzleDealsAndDrawsInOrder) {
    NewPuzzle();
    Key(KEY_DOWN);
    Key(KEY_DOWN);
    Type("to");
    ClearShellCalls();
    NewPuzzle();
    // Cues stop before anything else; CopyResult is grayed last, after the puzzle name is shown.
    EXPECT_EQ(ShellCallsText(),
              Lines({"StopCues", "SetTitle(Tarnwick)", "ClearRowMarkers@2",
                     "UpdateEntryHelpArea", "SetCommandEnabled(NewPuzzle, on)",
                     "SetCommandEnabled(PauseResume, on)", "SetCommandEnabled(SolvePuzzle, on)",
                     "DrawRowClues@0", "DrawEntryLine", "DrawBoard", "DrawBlankClocks",
                     "DrawCursor@0", "StartClockTimer", "ShowPuzzleName(Table puzzle)",
                     "SetCommandEnabled(CopyResult, off)"}));
    EXPECT_EQ(GameState.selectedRow, 0);
    EXPECT_EQ(GameState.cursorColumn, 0);
    EXPECT_EQ(GameState.entryLength, 4);
    EXPECT_EQ(GameState.hasStarted, 1);
    EXPECT_EQ(std::string(GameState.entry, 4), "@@@@");
}

// A tick in row 0, a tick and an entered word in row 1: a new deal zeroes every clock and the
// grid, and the abandoned game writes no log line.
TEST_F(FlowTest, NewPuzzleMidGameResetsClocksAndLogsNothing) {
    NewPuzzle();
    ClockTick(ClockTimerId);
    Key(KEY_DOWN);
    ClockTick(ClockTimerId);
    Type("fare");
    Enter();
    NewPuzzle();
    EXPECT_EQ(GameState.gameSeconds, 0);
    for (int32_t seconds : GameState.wordSeconds) {
        EXPECT_EQ(seconds, 0);
    }
    EXPECT_EQ(GameState.playerGrid[1][0], EmptySquare);
    EXPECT_EQ(ReadLog(), "");
}

TEST_F(FlowTest, SettingsWithoutPuzzleGiveANoticeAndLeaveTheGameAlone) {
    EXPECT_EQ(NoPuzzleNotice(3, 6, 7),
              "There is no puzzle of 3 words with words of 6 to 7 letters.\n"
              "Choose a puzzle size and word range in Options (F3).");
    NewPuzzle();
    ClockTick(ClockTimerId);
    Type("du");
    struct Case {
        int32_t size, shortest, longest;
    };
    // None of these settings names a puzzle; the last has its shortest word longer than its
    // longest.
    for (const Case& c : {Case{3, 6, 7}, Case{8, 5, 6}, Case{7, 3, 4}, Case{4, 5, 4}}) {
        Settings.puzzleSize = c.size;
        Settings.shortestWord = c.shortest;
        Settings.longestWord = c.longest;
        const GameStateRecord before = GameState;
        ClearShellCalls();
        NewPuzzle();
        // The clock stands still while the notice is open, and goes on once it closes.
        EXPECT_EQ(ShellCallsText(),
                  Lines({"StopClockTimer",
                         "ShowNotice(" + NoPuzzleNotice(c.size, c.shortest, c.longest) + ")"}));
        BoxClosed();
        EXPECT_EQ(ShellCalls.back(), "StartClockTimer");
        EXPECT_EQ(ChangedFields(before), "")
            << c.size << " words of " << c.shortest << " to " << c.longest << " letters";
    }

    // Before the first puzzle too: no flags, no row count.
    ResetGame();
    // Before any puzzle, only the notice is shown: no flags set and no rows counted.
    Settings.puzzleSize = 8;
    NewPuzzle();
    EXPECT_EQ(StateName(), "No puzzle yet");
    EXPECT_EQ(GameState.rowCount, 0);
    EXPECT_EQ(CountCallsStarting("ShowNotice("), 1);
}

// Each tick of the clock timer adds a second to the game clock and to the selected row's clock,
// drawing them in that order; another timer id changes nothing.
TEST_F(FlowTest, TicksAdvanceTheGameClockAndTheSelectedRowsClock) {
    NewPuzzle();
    ClearShellCalls();
    ClockTick(ClockTimerId);
    EXPECT_EQ(ShellCallsText(), Lines({"DrawGameClock", "DrawWordClock"}));
    EXPECT_EQ(FormatClock(GameState.gameSeconds), "00:01");
    EXPECT_EQ(FormatClock(GameState.wordSeconds[0]), "00:01");

    ClearShellCalls();
    ClockTick(2);  // not the clock timer
    EXPECT_EQ(ShellCallsText(), "");

    Key(KEY_DOWN);
    ClockTick(ClockTimerId);
    ClockTick(ClockTimerId);
    Key(KEY_UP);
    ClockTick(ClockTimerId);
    // Row 0 had one second, then one more after coming back, giving 2; row 1 got the two ticks in
    // between, so the rows sum to the game's 4 seconds.
    EXPECT_EQ(GameState.wordSeconds[0], 2);  // goes on from where it stopped
    EXPECT_EQ(GameState.wordSeconds[1], 2);
    int32_t sum = 0;
    for (int32_t seconds : GameState.wordSeconds) {
        sum += seconds;
    }
    EXPECT_EQ(sum, GameState.gameSeconds);
}

TEST_F(FlowTest, PauseHidesAndStopsResumeShowsAndStarts) {
    NewPuzzle();
    Type("du");
    ClockTick(ClockTimerId);
    ClearShellCalls();
    TogglePause();
    // Pausing grays New and Solve, hides the letters and board, erases the cursor at column 2,
    // stops the timer and then grays the two puzzle commands.
    EXPECT_EQ(ShellCallsText(),
              Lines({PausedTitle, "SetCommandEnabled(NewPuzzle, off)",
                     "SetCommandEnabled(SolvePuzzle, off)", "BlankEntryLetters", "BlankBoard",
                     "EraseCursor@2", "StopClockTimer",
                     "SetCommandEnabled(PuzzleOfTheDay, off)",
                     "SetCommandEnabled(AnotherPuzzle, off)"}));
    EXPECT_EQ(std::string(GameState.entry, 4), "DU@@");

    ClearShellCalls();
    TogglePause();
    // Resuming undoes the pause in the same order, and the clocks and entry are as they were
    // before it.
    EXPECT_EQ(ShellCallsText(),
              Lines({"SetTitle(Tarnwick)", "SetCommandEnabled(NewPuzzle, on)",
                     "SetCommandEnabled(SolvePuzzle, on)", "DrawEntryLetters", "DrawBoard",
                     "DrawCursor@2", "StartClockTimer",
                     "SetCommandEnabled(PuzzleOfTheDay, on)",
                     "SetCommandEnabled(AnotherPuzzle, on)"}));
    EXPECT_EQ(GameState.gameSeconds, 1);
    EXPECT_EQ(GameState.wordSeconds[0], 1);
    EXPECT_EQ(std::string(GameState.entry, 4), "DU@@");
}

// With sound off, completing the key column and solving the puzzle play no cue, yet each of the
// two NewPuzzle calls still stops cues.
TEST_F(FlowTest, SoundOffPlaysNoCueButNewStillSilences) {
    Settings.soundOn = 0;
    NewPuzzle();
    Type("dune");
    Enter();
    Key(KEY_DOWN);
    Type("fire");
    Enter();
    Key(KEY_DOWN);
    Type("vowel");
    Enter();  // key column complete
    ASSERT_EQ(GameState.keyWordFound, 1);
    Key(KEY_UP);
    Type("fare");
    Enter();
    Key(KEY_DOWN);
    Type("towel");
    Enter();  // solved
    ASSERT_EQ(StateName(), "Over");
    NewPuzzle();
    SolvePuzzle();
    EXPECT_EQ(CountCallsStarting("PlayCue"), 0) << ShellCallsText();
    EXPECT_EQ(CountCalls("StopCues"), 2);
}

// Under an hour the clock is two-digit minutes and seconds; from 3600 hours lead with no padding
// or upper bound, e.g. 3723 = 1 h 2 min 3 s gives "1:02:03".
TEST(FormatClock, MinutesAndSecondsThenHoursWithoutLimit) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "00:00"},        {1, "00:01"},        {425, "07:05"},       {3599, "59:59"},
        {3600, "1:00:00"},   {3723, "1:02:03"},   {36000, "10:00:00"},  {45296, "12:34:56"},
        {360000, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FormatClock(seconds), text) << seconds;
    }
}

}  // namespace
