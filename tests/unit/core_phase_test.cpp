// The game's phase changes that the core owns: the end of a puzzle, shared by
// finishing and giving up, and accepting the options dialog, which decides whether
// a new puzzle starts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/checking.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "tests/support/core_test.h"
#include "tests/support/recording_shell.h"

namespace {

// The recorded lines these tests look for.
const std::string OptionsCue = "PlayCue(OptionsAccepted)";
const std::string PauseGrayed = "SetCommandEnabled(PauseResume, off)";
const std::string SolveGrayed = "SetCommandEnabled(SolvePuzzle, off)";
const std::string NoticePrefix = "ShowNotice(";

enum class Phase { NoPuzzle, Running, Paused, Over };

const char* PhaseName(Phase phase) {
    switch (phase) {
        case Phase::NoPuzzle: return "No puzzle yet";
        case Phase::Running: return "Running";
        case Phase::Paused: return "Paused";
        case Phase::Over: return "Over";
    }
    return "";
}

// The phase the flags describe, or a complaint when they fit none.
std::string CurrentPhase() {
    const GameStateRecord& g = GameState;
    if (!g.hasStarted && !g.running && !g.paused && !g.inProgress && !g.canPause) {
        return PhaseName(Phase::NoPuzzle);
    }
    if (g.hasStarted && g.running && g.inProgress && g.canPause && !g.paused) {
        return PhaseName(Phase::Running);
    }
    if (g.hasStarted && g.paused && g.inProgress && !g.running && !g.canPause) {
        return PhaseName(Phase::Paused);
    }
    if (g.hasStarted && !g.running && !g.inProgress && !g.canPause && !g.paused) {
        return PhaseName(Phase::Over);
    }
    return "inconsistent flags";
}

bool SameSettings(const SettingsRecord& a, const SettingsRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class PhaseTest : public CoreTest {
protected:
    // Settings {sound on, no dictionary check, ask to quit, 3 words, 4 to 5 letters}.
    void Reach(Phase phase) {
        if (phase == Phase::NoPuzzle) {
            return;
        }
        Deal(3, 4, 5);
        ClockTick(ClockTimerId);
        ClockTick(ClockTimerId);
        if (phase == Phase::Paused) {
            TogglePause();
        } else if (phase == Phase::Over) {
            SolvePuzzle();
        }
        ASSERT_EQ(CurrentPhase(), PhaseName(phase));
        ClearShellCalls();
    }
};

TEST_F(PhaseTest, FinishingAndGivingUpEndThePuzzleAlike) {
    struct Ending {
        const char* name;
        void (*end)();
    };
    const Ending endings[] = {
        {"solved row by row", [] { SolveByTyping(); }},
        {"given up", [] { SolvePuzzle(); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        ResetGame();
        Deal(3, 4, 5);
        ending.end();
        EXPECT_EQ(CurrentPhase(), "Over");
        // Alike but for the result to copy, which only a solved puzzle has.
        EXPECT_EQ(CountCallsStarting("SetCommandEnabled(") -
                      CountCallsStarting("SetCommandEnabled(CopyResult"),
                  2)
            << ShellCallsText();
        const int pause = FindCall(PauseGrayed);
        EXPECT_GE(pause, 0) << ShellCallsText();
        EXPECT_EQ(FindCall(SolveGrayed), pause + 1) << ShellCallsText();
        // Both stopped the clocks before the menu changed.
        const int stopped = FindCall("StopClockTimer");
        EXPECT_GE(stopped, 0);
        EXPECT_LT(stopped, pause);
    }
}

struct OptionsCase {
    const char* name;
    Phase before;
    SettingsRecord chosen;  // opened with {1, 0, 1, 3, 4, 5}
    bool newPuzzle;
};

TEST_F(PhaseTest, AcceptingOptionsStartsANewPuzzleOnlyWhenItMust) {
    const OptionsCase cases[] = {
        {"nothing started, nothing changed", Phase::NoPuzzle, {1, 0, 1, 3, 4, 5}, true},
        {"nothing started, sound turned off", Phase::NoPuzzle, {0, 0, 1, 3, 4, 5}, true},
        {"running, switches only", Phase::Running, {0, 1, 0, 3, 4, 5}, false},
        {"running, size changed", Phase::Running, {1, 0, 1, 4, 4, 5}, true},
        {"running, range changed", Phase::Running, {1, 0, 1, 3, 4, 6}, true},
        {"paused, nothing changed", Phase::Paused, {1, 0, 1, 3, 4, 5}, false},
        {"paused, range changed", Phase::Paused, {0, 0, 1, 3, 3, 5}, true},
        {"over, nothing changed", Phase::Over, {1, 0, 1, 3, 4, 5}, false},
        {"over, size changed", Phase::Over, {1, 0, 1, 6, 4, 5}, true},
    };
    for (const OptionsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGame();
        Reach(c.before);
        const SettingsRecord openedWith = Settings;
        const GameStateRecord before = GameState;

        ApplyOptions(c.chosen, openedWith);

        EXPECT_TRUE(SameSettings(Settings, c.chosen));
        // The cue comes first, and only with sound on after the change.
        EXPECT_EQ(FindCall(OptionsCue), c.chosen.soundOn ? 0 : -1) << ShellCallsText();
        if (c.newPuzzle) {
            EXPECT_EQ(CurrentPhase(), "Running");
            EXPECT_EQ(GameState.rowCount, c.chosen.puzzleSize);
            EXPECT_EQ(GameState.gameSeconds, 0);
            EXPECT_GE(FindCall("SetTitle(Tarnwick)"), 0) << ShellCallsText();
            // New puzzle's steps end with the clock, the puzzle's name and no result to
            // copy; a pause that ended gives the commands that deal puzzles back after them.
            std::vector<std::string> after = {"SetCommandEnabled(CopyResult, off)"};
            if (c.before == Phase::Paused) {
                after.push_back("SetCommandEnabled(PuzzleOfTheDay, on)");
                after.push_back("SetCommandEnabled(AnotherPuzzle, on)");
            }
            ASSERT_GT(ShellCalls.size(), after.size() + 1);
            EXPECT_EQ(ShellCalls[ShellCalls.size() - after.size() - 2], "StartClockTimer")
                << ShellCallsText();
            EXPECT_EQ(ShellCalls[ShellCalls.size() - after.size() - 1],
                      "ShowPuzzleName(Table puzzle)")
                << ShellCallsText();
            EXPECT_EQ(std::vector<std::string>(ShellCalls.end() - static_cast<long>(after.size()),
                                               ShellCalls.end()),
                      after)
                << ShellCallsText();
        } else {
            EXPECT_EQ(std::memcmp(&before, &GameState, sizeof GameState), 0);
            EXPECT_EQ(ShellCalls.size(), c.chosen.soundOn ? 1u : 0u) << ShellCallsText();
        }
        // An abandoned puzzle is not logged.
        EXPECT_EQ(ReadLog(), "");
    }
}

// Only an edited settings file names a size or range without a puzzle: accepting the
// dialog says so and leaves every flag as it was, so the game stays in its phase.
TEST_F(PhaseTest, OptionsNamingNoPuzzleLeaveThePhaseAlone) {
    struct Case {
        const char* name;
        Phase before;
        SettingsRecord opened;
        SettingsRecord chosen;
    };
    const Case cases[] = {
        {"nothing started, size 7 kept", Phase::NoPuzzle, {0, 0, 1, 7, 5, 6}, {0, 0, 1, 7, 5, 6}},
        {"running, range 3 to 6 kept, size changed", Phase::Running, {0, 0, 1, 3, 3, 6},
         {0, 0, 1, 4, 3, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGame();
        Reach(c.before);
        Settings = c.opened;
        const GameStateRecord before = GameState;

        ApplyOptions(c.chosen, c.opened);

        EXPECT_EQ(std::memcmp(&before, &GameState, sizeof GameState), 0);
        EXPECT_EQ(CurrentPhase(), PhaseName(c.before));
        // A running clock stands still while the notice is open.
        const bool running = c.before == Phase::Running;
        ASSERT_EQ(ShellCalls.size(), running ? 2u : 1u) << ShellCallsText();
        if (running) {
            EXPECT_EQ(ShellCalls[0], "StopClockTimer");
        }
        EXPECT_EQ(ShellCalls.back().compare(0, NoticePrefix.size(), NoticePrefix), 0);
    }
}

}  // namespace
