// The menu commands as the core carries them out for both front ends: every command
// of the menu table handled, the menu states against CommandEnabled, the clocks
// under boxes, the quit question, the end of the program, a tapped row and the title.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/checking.h"
#include "core/commands.h"
#include "core/entry.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/solved_summary.h"
#include "core/texts.h"
#include "resources/menu.h"
#include "tests/support/core_test.h"
#include "tests/support/recording_shell.h"

namespace {

// Every item of the menu table, the page's own included.
std::vector<int32_t> MenuCommands() {
    // Collects the commands of the Item and PageItem rows of MenuBar, in table order; other row
    // kinds are skipped.
    std::vector<int32_t> commands;
    for (const MenuEntry& entry : MenuBar) {
        if (entry.row == MenuRow::Item || entry.row == MenuRow::PageItem) {
            commands.push_back(entry.command);
        }
    }
    return commands;
}

// The menu as a front end shows it: the table's grayed items, then every
// SetCommandEnabled the core asked for, in order. "" when they agree with
// CommandEnabled, else the commands that differ.
std::string MenuDisagreesWithCore() {
    std::string differing;
    for (const MenuEntry& entry : MenuBar) {
        if (entry.row != MenuRow::Item && entry.row != MenuRow::PageItem) {
            continue;
        }
        // Starts from the table's grayed flag. Each SetCommandEnabled call for this command then
        // overwrites it, so the last call wins.
        bool shown = !entry.grayed;
        const std::string prefix = "SetCommandEnabled(";
        for (const std::string& call : ShellCalls) {
            if (call.compare(0, prefix.size(), prefix) != 0) {
                continue;
            }
            // The double names the Puzzle menu's items; an unnamed one by its number.
            const std::string argument = call.substr(prefix.size());
            const std::string name = argument.substr(0, argument.find(','));
            // The name is the text before the first comma. For example,
            // "SetCommandEnabled(PauseResume, off)" gives PauseResume, which matches
            // CMD_PAUSE_RESUME and grays it.
            const bool same = name == std::to_string(entry.command) ||
                              (name == "NewPuzzle" && entry.command == CMD_NEW_PUZZLE) ||
                              (name == "PauseResume" && entry.command == CMD_PAUSE_RESUME) ||
                              (name == "SolvePuzzle" && entry.command == CMD_SOLVE_PUZZLE) ||
                              (name == "PuzzleOfTheDay" && entry.command == CMD_PUZZLE_OF_THE_DAY) ||
                              (name == "AnotherPuzzle" && entry.command == CMD_ANOTHER_PUZZLE) ||
                              (name == "CopyResult" && entry.command == CMD_COPY_RESULT);
            if (same) {
                // A matching call counts as enabling only when it holds ", on)"; anything else
                // marks the item grayed.
                shown = argument.find(", on)") != std::string::npos;
            }
        }
        if (shown != CommandEnabled(entry.command)) {
            // Mismatches are joined with ", ", for example "Pause shown enabled", so one failure
            // names every item that differs.
            differing += std::string(differing.empty() ? "" : ", ") + entry.text +
                         (shown ? " shown enabled" : " shown grayed");
        }
    }
    return differing;
}

class CommandsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        FreeAnswers();  // no answer list: the deal commands deal the table's puzzle
    }
};

TEST_F(CommandsTest, EveryCommandOfTheMenuIsTheCores) {
    const std::vector<int32_t> commands = MenuCommands();
    ASSERT_FALSE(commands.empty());
    // Each command starts from a fresh game with a puzzle running. It must be enabled, accepted by
    // RunCommand and make at least one shell call.
    for (int32_t command : commands) {
        ResetGame();
        NewPuzzle();  // every command can be given while a puzzle runs, but Copy result,
        if (command == CMD_COPY_RESULT) {
            SolveByTyping();  // which wants it solved
        }
        ClearShellCalls();
        ASSERT_TRUE(CommandEnabled(command)) << command;
        EXPECT_TRUE(RunCommand(command)) << "no handler for command " << command;
        EXPECT_FALSE(ShellCalls.empty()) << "command " << command << " did nothing";
    }
    // Ids that are no command go back to the front end.
    for (int32_t id : {0, -1, CMD_NEW_PUZZLE - 1, 999}) {
        ClearShellCalls();
        // Ids outside the table, here 0, -1, one below CMD_NEW_PUZZLE and 999, return false and
        // make no call.
        EXPECT_FALSE(RunCommand(id)) << id;
        EXPECT_EQ(ShellCallsText(), "") << id;
    }
}

TEST_F(CommandsTest, WhatEachCommandDoesWhileAPuzzleRuns) {
    // Each case gives only the first calls a command makes; later calls are not compared.
    const struct {
        int32_t command;
        std::vector<std::string> calls;  // the first calls it makes
    } cases[] = {
        {CMD_OPTIONS, {"StopClockTimer", "OpenBox(Options)"}},
        {CMD_EXTEND_DICTIONARY, {"StopClockTimer", "OpenBox(Dictionary)"}},
        {CMD_VIEW_LOG, {"StopClockTimer", "OpenBox(Log)"}},
        {CMD_QUICK_PLAY, {"StopClockTimer", "OpenBox(QuickPlay)"}},
        {CMD_HOW_TO_PLAY, {"StopClockTimer", "OpenBox(HowToPlay)"}},
        {CMD_ABOUT, {"StopClockTimer", "OpenBox(About)"}},
        {CMD_CONTACT_EMAIL, {"StopClockTimer", "OpenBox(ContactEmail)"}},
        {CMD_CONTACT_WEB, {"StopClockTimer", "OpenBox(ContactWeb)"}},
        {CMD_STATISTICS, {"StopClockTimer", "OpenBox(Statistics)"}},
        {CMD_EXIT, {"StopClockTimer", "OpenBox(QuitQuestion)"}},
        {CMD_HELP, {"ShowHelp"}},  // beside the game: the clocks go on
        {CMD_PAUSE_RESUME, {"SetTitle(Tarnwick" + std::string(57, ' ') + "Game Paused)"}},
        {CMD_SOLVE_PUZZLE, {"PlayCue(SolveRequested)", "StopClockTimer"}},
        {CMD_NEW_PUZZLE, {"StopCues", "SetTitle(Tarnwick)"}},
        {CMD_PUZZLE_OF_THE_DAY, {"StopCues", "SetTitle(Tarnwick)"}},
        {CMD_ANOTHER_PUZZLE, {"StopCues", "SetTitle(Tarnwick)"}},
    };
    for (const auto& c : cases) {
        ResetGame();
        // Sound is on so that cue calls, such as the Solve cue, appear in the recorded list.
        Settings.soundOn = 1;
        NewPuzzle();
        ClearShellCalls();
        RunCommand(c.command);
        // Asserted so the slice of the first calls below never runs past the end of the list.
        ASSERT_GE(ShellCalls.size(), c.calls.size()) << c.command << "\n" << ShellCallsText();
        EXPECT_EQ(std::vector<std::string>(ShellCalls.begin(),
                                           ShellCalls.begin() + static_cast<long>(c.calls.size())),
                  c.calls)
            << c.command << "\n" << ShellCallsText();
    }
}

// The steps run in order, each on the state the previous one left. After every step, replaying the
// recorded calls over the table must match CommandEnabled.
TEST_F(CommandsTest, MenuStatesEqualCommandEnabledAfterEveryStep) {
    ASSERT_EQ(MenuDisagreesWithCore(), "") << "at start-up";
    const struct {
        const char* step;
        void (*run)();
    } steps[] = {
        {"Pause before a puzzle", [] { RunCommand(CMD_PAUSE_RESUME); }},
        {"Solve before a puzzle", [] { RunCommand(CMD_SOLVE_PUZZLE); }},
        {"New puzzle", [] { RunCommand(CMD_NEW_PUZZLE); }},
        {"a guess", [] { Type("dune"); Enter(); }},
        {"Pause", [] { RunCommand(CMD_PAUSE_RESUME); }},
        {"New puzzle while paused", [] { RunCommand(CMD_NEW_PUZZLE); }},
        {"Another puzzle while paused", [] { RunCommand(CMD_ANOTHER_PUZZLE); }},
        {"Resume", [] { RunCommand(CMD_PAUSE_RESUME); }},
        {"Pause again", [] { RunCommand(CMD_PAUSE_RESUME); }},
        {"Options while paused, same puzzle", [] {
             const SettingsRecord same = Settings;
             // The same record is passed as both arguments, so nothing in the options changes.
             ApplyOptions(same, same);
         }},
        {"Options while paused, another range", [] {
             SettingsRecord chosen = Settings;
             // Longest Word goes to 6 and then back to 5, giving the two range steps over the
             // paused puzzle.
             chosen.longestWord = 6;
             ApplyOptions(chosen, Settings);
         }},
        {"Options back to the first range", [] {
             SettingsRecord chosen = Settings;
             chosen.longestWord = 5;
             ApplyOptions(chosen, Settings);
         }},
        {"solved by typing", [] { SolveByTyping(); }},
        {"Pause after the end", [] { RunCommand(CMD_PAUSE_RESUME); }},
        {"Puzzle of the day", [] { RunCommand(CMD_PUZZLE_OF_THE_DAY); }},
        {"Solve puzzle", [] { RunCommand(CMD_SOLVE_PUZZLE); }},
        {"Another puzzle", [] { RunCommand(CMD_ANOTHER_PUZZLE); }},
        {"the day given up shown again", [] { RunCommand(CMD_PUZZLE_OF_THE_DAY); }},
        {"a box opened and closed", [] { RunCommand(CMD_STATISTICS); BoxClosed(); }},
    };
    for (const auto& step : steps) {
        step.run();
        EXPECT_EQ(MenuDisagreesWithCore(), "") << "after " << step.step;
    }
    // After the program's end, every menu command reports disabled.
    ShutDownGame();
    for (int32_t command : MenuCommands()) {
        EXPECT_FALSE(CommandEnabled(command)) << command << " after the end";
    }
}

TEST_F(CommandsTest, ClocksStandStillWhileAnyBoxIsOpen) {
    // Boxes are opened together, the inside step runs, and they are closed one by one. The
    // recorded calls must equal the list exactly.
    enum class From { NoPuzzle, Running, Paused };
    const struct {
        const char* name;
        From from;
        void (*inside)();  // what happens while the boxes are open
        int boxes;         // opened together, closed in turn
        std::vector<std::string> calls;
    } cases[] = {
        {"one box over a running puzzle", From::Running, [] {}, 1,
         {"StopClockTimer", "StartClockTimer"}},
        {"a box over a box", From::Running, [] {}, 2, {"StopClockTimer", "StartClockTimer"}},
        {"no puzzle", From::NoPuzzle, [] {}, 1, {}},
        {"paused", From::Paused, [] {}, 2, {}},
        {"a puzzle started in the box", From::NoPuzzle, [] { NewPuzzle(); ClearShellCalls(); }, 1,
         {"StartClockTimer"}},
        {"the game ended in the box", From::Running, [] { ShutDownGame(); ClearShellCalls(); }, 1,
         {}},
    };
    for (const auto& c : cases) {
        ResetGame();
        if (c.from != From::NoPuzzle) {
            NewPuzzle();
        }
        if (c.from == From::Paused) {
            TogglePause();
        }
        ClearShellCalls();
        for (int i = 0; i < c.boxes; ++i) {
            BoxOpened();
        }
        c.inside();
        for (int i = 0; i < c.boxes; ++i) {
            // Checked just before the last close, so any start made by an earlier close is caught.
            if (i == c.boxes - 1) {
                // Until the last box closes, nothing starts the clock again.
                EXPECT_EQ(CountCalls("StartClockTimer"), 0) << c.name;
            }
            BoxClosed();
        }
        EXPECT_EQ(ShellCalls, c.calls) << c.name;
    }
}

TEST_F(CommandsTest, ANoticeCountsAsABox) {
    NewPuzzle();
    ClearShellCalls();
    Notify("Words fail.");
    BoxClosed();
    // Notify stops the clock and shows the notice like an opened box, and BoxClosed starts the
    // clock again.
    EXPECT_EQ(ShellCallsText(), Lines({"StopClockTimer", "ShowNotice(Words fail.)", "StartClockTimer"}));
}

TEST_F(CommandsTest, QuittingAsksOnlyWhenTheOptionsSaySo) {
    for (int32_t ask : {1, 0}) {
        ResetGame();
        Settings.askToQuit = ask;
        NewPuzzle();
        ClearShellCalls();
        RunCommand(CMD_EXIT);
        // With asking on, the clock stops and the question opens. With it off, EndProgram is
        // called at once.
        EXPECT_EQ(ShellCallsText(),
                  ask ? Lines({"StopClockTimer", "OpenBox(QuitQuestion)"}) : "EndProgram")
            << ask;
        EXPECT_FALSE(GameEnded()) << "the front end ends it";
    }
}

// The page asks the browser to ask before it goes only where Exit would ask and a
// puzzle would be left: not on the welcome board, after the end, nor after a solve.
TEST_F(CommandsTest, ThePageAsksBeforeLeavingOnlyWithAPuzzleInPlay) {
    // AsksBeforeLeaving follows askToQuit only while a puzzle is in play or paused. It is false on
    // the welcome board, after a solve and after ShutDownGame, whatever the option says.
    for (int32_t ask : {1, 0}) {
        ResetGame();
        Settings.askToQuit = ask;
        EXPECT_FALSE(AsksBeforeLeaving()) << ask << " welcome board";
        NewPuzzle();
        EXPECT_EQ(AsksBeforeLeaving(), ask == 1) << ask << " in play";
        RunCommand(CmdPauseResume);
        EXPECT_EQ(AsksBeforeLeaving(), ask == 1) << ask << " paused";
        RunCommand(CmdPauseResume);
        SolvePuzzle();
        EXPECT_FALSE(AsksBeforeLeaving()) << ask << " solved";
        NewPuzzle();
        ShutDownGame();
        EXPECT_FALSE(AsksBeforeLeaving()) << ask << " ended";
    }
}

// Solve puzzle reveals the table's puzzle at once; a day's or a numbered puzzle,
// whose ending is counted, asks first, with the clocks standing still meanwhile.
TEST_F(CommandsTest, SolveAsksFirstOnlyWhereTheEndingCounts) {
    const struct {
        PuzzleKind kind;
        bool yes;
        const char* question;  // nullptr: no question
    } cases[] = {
        {PuzzleKind::Table, true, nullptr},
        {PuzzleKind::Day, true, Texts::SolveDayQuestion},
        {PuzzleKind::Day, false, Texts::SolveDayQuestion},
        {PuzzleKind::Number, true, Texts::SolveNumberQuestion},
        {PuzzleKind::Number, false, Texts::SolveNumberQuestion},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(static_cast<int>(c.kind)) + (c.yes ? " yes" : " no");
        ResetGame();
        NewPuzzle();
        // The running puzzle is copied, given another kind and dealt again, so the same words come
        // back as a Day or Number puzzle.
        DealtPuzzle puzzle = GameState.puzzle;
        puzzle.identity.kind = c.kind;
        ASSERT_TRUE(NewDealtPuzzle(puzzle)) << label;
        // Two letters are typed, so there is a partial entry that the open question must leave
        // alone.
        Type("du");
        const GameStateRecord before = GameState;
        ClearShellCalls();
        RunCommand(CMD_SOLVE_PUZZLE);
        if (c.question == nullptr) {
            EXPECT_EQ(FindCall("OpenBox(SolveQuestion)"), -1) << label;
            // The Table kind is solved at once with no question: the first square already shows
            // the solution and the puzzle is over.
            EXPECT_EQ(GameState.playerGrid[0][0], GameState.solution[0][0]) << label;
            EXPECT_EQ(GameState.inProgress, 0) << label;
            continue;
        }
        EXPECT_EQ(ShellCallsText(), Lines({"StopClockTimer", "OpenBox(SolveQuestion)"})) << label;
        EXPECT_STREQ(SolveQuestionText(), c.question) << label;
        EXPECT_EQ(ChangedFields(before), "") << label << ": nothing changes while it asks";
        ClearShellCalls();
        // On yes, the puzzle ends and the clock is not restarted at the close. On no, the only
        // call is the clock restart and nothing in the record changes.
        SolveQuestionAnswered(c.yes);
        BoxClosed();
        if (c.yes) {
            EXPECT_EQ(GameState.inProgress, 0) << label;
            EXPECT_EQ(GameState.running, 0) << label;
            EXPECT_STREQ(GameState.playerGrid[0], GameState.solution[0]) << label;
            EXPECT_EQ(CountCalls("StartClockTimer"), 0) << label << "\n" << ShellCallsText();
        } else {
            EXPECT_EQ(ChangedFields(before), "") << label;
            EXPECT_EQ(ShellCallsText(), "StartClockTimer") << label;
        }
    }
}

TEST_F(CommandsTest, ALateYesSolvesNothingThatHasEndedOrPaused) {
    // SolveQuestionAnswered is called with no question open, after the puzzle was solved by typing
    // or paused, and must do nothing.
    for (const bool paused : {false, true}) {
        ResetGame();
        NewPuzzle();
        DealtPuzzle puzzle = GameState.puzzle;
        puzzle.identity.kind = PuzzleKind::Number;
        ASSERT_TRUE(NewDealtPuzzle(puzzle));
        if (paused) {
            TogglePause();
        } else {
            SolveByTyping();
        }
        const GameStateRecord before = GameState;
        ClearShellCalls();
        SolveQuestionAnswered(true);
        EXPECT_EQ(ShellCallsText(), "") << paused;
        EXPECT_EQ(ChangedFields(before), "") << paused;
    }
}

TEST_F(CommandsTest, AfterTheEndNothingRunsOrCounts) {
    NewPuzzle();
    ClearShellCalls();
    // ShutDownGame stops the clock once, and a second call makes no call at all.
    ShutDownGame();
    EXPECT_TRUE(GameEnded());
    EXPECT_EQ(ShellCallsText(), "StopClockTimer");
    ClearShellCalls();
    ShutDownGame();  // once only
    // After the end, every command is still reported as handled but makes no call. RequestQuit,
    // the box calls and SuspendGame stay silent too, and FilesBack is false.
    for (int32_t command : MenuCommands()) {
        EXPECT_TRUE(RunCommand(command)) << command;
    }
    RequestQuit();
    BoxOpened();
    BoxClosed();
    SuspendGame();
    EXPECT_FALSE(FilesBack());
    EXPECT_EQ(ShellCallsText(), "");
}

TEST_F(CommandsTest, DisabledCommandsDoNothing) {
    // Paused: nothing deals or reveals.
    NewPuzzle();
    TogglePause();
    const GameStateRecord before = GameState;
    ClearShellCalls();
    // While paused, all four commands report disabled. RunCommand still returns true for them, yet
    // no call is made and no field changes.
    for (int32_t command : {CMD_NEW_PUZZLE, CMD_PUZZLE_OF_THE_DAY, CMD_ANOTHER_PUZZLE,
                            CMD_SOLVE_PUZZLE}) {
        EXPECT_FALSE(CommandEnabled(command)) << command;
        EXPECT_TRUE(RunCommand(command)) << command;
    }
    EXPECT_EQ(ShellCallsText(), "");
    EXPECT_EQ(ChangedFields(before), "");
}

// A tap on a row goes where the arrow keys would take the selection, in one step.
TEST_F(CommandsTest, ATappedRowIsSelectedByTheArrowKeysRules) {
    enum class From { NoPuzzle, Running, Paused };
    const struct {
        From from;
        // The expected result comes from the arrow keys, one row at a time. The loop stops when a
        // key no longer moves the selection, so a tap of 7 ends on the last row. A tap of -1 skips
        // the loop and leaves the selection where it is.
        int32_t row;  // selected first, by the keys
        int32_t tap;
    } cases[] = {
        {From::Running, 0, 2}, {From::Running, 2, 0}, {From::Running, 1, 1},
        {From::Running, 0, 7},  // below the last row: the last row
        {From::Running, 1, -1}, {From::Paused, 0, 2}, {From::Paused, 2, 0},
        {From::NoPuzzle, 0, 2}, {From::NoPuzzle, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string label = "from row " + std::to_string(c.row) + " tap " +
                                  std::to_string(c.tap) + " state " +
                                  std::to_string(static_cast<int>(c.from));
        // What the arrow keys make of it, one row at a time.
        ResetGame();
        if (c.from != From::NoPuzzle) {
            NewPuzzle();
            Type("du");
        }
        while (GameState.selectedRow < c.row) Key(KEY_DOWN);
        if (c.from == From::Paused) {
            TogglePause();
        }
        const GameStateRecord start = GameState;
        while (c.tap >= 0 && GameState.selectedRow != c.tap) {
            const int32_t before = GameState.selectedRow;
            Key(c.tap < before ? KEY_UP : KEY_DOWN);
            if (GameState.selectedRow == before) break;
        }
        const GameStateRecord byKeys = GameState;

        // The game goes back to the starting state before the tap, so both routes begin from the
        // same record.
        GameState = start;
        ClearShellCalls();
        SelectRow(c.tap);
        // The whole record is compared byte for byte, so a tap may change nothing that the keys
        // would not.
        EXPECT_EQ(std::memcmp(&GameState, &byKeys, sizeof GameState), 0)
            << label << ": " << ChangedFields(byKeys);
        const bool moved = byKeys.selectedRow != start.selectedRow;
        EXPECT_EQ(CountCallsStarting("DrawRowClues"), moved ? 1 : 0) << label;
        if (moved) {
            // When the row moves, the first call clears the old row's markers and the second draws
            // the new row's clues. When it does not move, no call is made.
            EXPECT_EQ(ShellCalls.front(), "ClearRowMarkers@" + std::to_string(start.selectedRow))
                << label;
            EXPECT_EQ(FindCall("DrawRowClues@" + std::to_string(byKeys.selectedRow)), 1) << label;
        } else {
            EXPECT_EQ(ShellCallsText(), "") << label;
        }
    }
}

TEST_F(CommandsTest, ThePuzzleNameAndTheSolvedMomentComeFromTheCore) {
    // With no answer list, Another puzzle deals the table's puzzle, which is named "Table puzzle".
    RunCommand(CMD_ANOTHER_PUZZLE);  // no answer list: the table's
    EXPECT_EQ(CountCalls("ShowPuzzleName(Table puzzle)"), 1) << ShellCallsText();
    TogglePause();
    ClearShellCalls();
    // New puzzle is refused while paused, so no name is shown.
    NewPuzzle();  // refused while paused: no name
    EXPECT_EQ(CountCallsStarting("ShowPuzzleName"), 0);
    TogglePause();

    SolvePuzzle();  // given up: no solved moment
    EXPECT_EQ(CountCalls("ShowPuzzleSolved"), 0);

    NewPuzzle();
    ClearShellCalls();
    SolveByTyping();
    EXPECT_EQ(CountCalls("ShowPuzzleSolved"), 1);
    // ShowPuzzleSolved comes after the PuzzleSolved cue.
    EXPECT_GT(FindCall("ShowPuzzleSolved"), FindCall("PlayCue(PuzzleSolved)"));
}

// Copy result puts the share text on the clipboard once a puzzle is solved, and
// only then: not while one is played, and not for one given up, whose text would
// claim it solved.
TEST_F(CommandsTest, CopyResultCopiesTheShareTextOfASolvedPuzzleOnly) {
    // Clears the calls, runs Copy result and returns the number of clipboard calls it made.
    const auto copies = [] {
        ClearShellCalls();
        RunCommand(CMD_COPY_RESULT);
        return CountCallsStarting("CopyToClipboard");
    };
    EXPECT_EQ(copies(), 0) << "before a puzzle";
    NewPuzzle();
    Type("dune");
    Enter();
    EXPECT_EQ(copies(), 0) << "while it is played";
    SolvePuzzle();
    // A puzzle given up through Solve is not copied, although it is over.
    EXPECT_EQ(copies(), 0) << "given up";

    NewPuzzle();
    SolveByTyping();
    const std::string share = ShareText();
    ASSERT_EQ(copies(), 1);
    // The clipboard receives exactly the share text that ShareText builds.
    EXPECT_EQ(ShellCalls.front(), "CopyToClipboard(" + share + ")");
    EXPECT_NE(share.find("Solved in 0:00 with 3 guesses"), std::string::npos) << share;
    // Pause does nothing once the puzzle is solved, so the result can still be copied. Dealing the
    // next puzzle takes that away.
    TogglePause();  // nothing to pause: the result stays
    EXPECT_EQ(copies(), 1);
    NewPuzzle();
    EXPECT_EQ(copies(), 0) << "the next puzzle";
}

// The third argument is the number of spaces put between the name and the notice. Zero or a
// negative count adds none, and an empty notice gives the name alone even with 57.
TEST(TitleText, TheWindowsTitlePushesTheNoticeRight) {
    EXPECT_EQ(TitleText("Tarnwick", "", 57), "Tarnwick");
    EXPECT_EQ(TitleText("Tarnwick", "Game Paused", 3), "Tarnwick   Game Paused");
    EXPECT_EQ(TitleText("Tarnwick", "Game Paused", 0), "TarnwickGame Paused");
    EXPECT_EQ(TitleText("Tarnwick", "x", -4), "Tarnwickx");
}

}  // namespace
