// The options dialog's model: which choices it offers, what it shows on opening,
// and what accepting makes of its controls. The Windows template's disabled buttons
// are read from the resource script and must agree with the model.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "core/options.h"
#include "tests/support/core_test.h"
#include "tests/support/recording_shell.h"

namespace {

using OptionsTest = CoreTest;

// Compares only the six fields that the options dialog sets.
bool SameSettings(const SettingsRecord& a, const SettingsRecord& b) {
    return a.soundOn == b.soundOn && a.dictionaryCheck == b.dictionaryCheck &&
           a.askToQuit == b.askToQuit && a.puzzleSize == b.puzzleSize &&
           a.shortestWord == b.shortestWord && a.longestWord == b.longestWord;
}

TEST(OptionsChoices, OnlyThoseThePuzzleTableCoversAreOffered) {
    const struct {
        int32_t size;
        bool offered;
    } sizes[] = {{3, true}, {4, true}, {5, true}, {6, true}, {7, false}, {8, false}};
    // The choices are sizes 3 to 8, of which 7 and 8 are not offered.
    ASSERT_EQ(SizeChoiceCount, 6);
    for (int32_t i = 0; i < SizeChoiceCount; ++i) {
        EXPECT_EQ(SizeChoices[i], sizes[i].size);
        EXPECT_EQ(IsSizeOffered(SizeChoices[i]), sizes[i].offered) << SizeChoices[i] << " words";
    }

    const struct {
        WordRange range;
        bool offered;
    } ranges[] = {{{3, 4}, true},  {{4, 5}, true}, {{5, 6}, true}, {{6, 7}, false},
                  {{7, 8}, false}, {{3, 5}, true}, {{4, 6}, true}, {{5, 7}, true},
                  {{6, 8}, true},  {{3, 8}, false}};
    ASSERT_EQ(RangeChoiceCount, 10);
    for (int32_t i = 0; i < RangeChoiceCount; ++i) {
        const WordRange range = RangeChoices[i];
        SCOPED_TRACE(std::to_string(range.shortestWord) + " to " +
                     std::to_string(range.longestWord) + " letters");
        EXPECT_EQ(range.shortestWord, ranges[i].range.shortestWord);
        EXPECT_EQ(range.longestWord, ranges[i].range.longestWord);
        EXPECT_EQ(IsRangeOffered(range), ranges[i].offered);
    }
    // Values missing from the choice lists are not offered either.
    EXPECT_FALSE(IsSizeOffered(2));
    EXPECT_FALSE(IsRangeOffered({3, 6}));
}

// Each size and range button of the template: disabled exactly when the model does
// not offer its choice, read from the control's id name (IDC_OPTIONS_SIZE_7,
// IDC_OPTIONS_RANGE_6_7) and its style.
TEST(OptionsChoices, TheWindowsTemplateDisablesExactlyWhatIsNotOffered) {
    // Reads the resource script from the source tree, so the test needs TARNWICK_SOURCE_DIR to
    // point at it.
    std::ifstream file(std::string(TARNWICK_SOURCE_DIR) + "/resources/dialogs.rc");
    ASSERT_TRUE(file) << "resources/dialogs.rc";
    // Group 2 captures a size digit; groups 3 and 4 capture a range's ends. Only auto radio button
    // lines on one line of text match, and only single digits are read.
    const std::regex button(R"(IDC_OPTIONS_(SIZE_(\d)|RANGE_(\d)_(\d))\s*,.*BS_AUTORADIOBUTTON)");
    int sizes = 0;
    int ranges = 0;
    std::string line;
    while (std::getline(file, line)) {
        std::smatch match;
        if (!std::regex_search(line, match, button)) {
            continue;
        }
        SCOPED_TRACE(line);
        const bool disabled = line.find("WS_DISABLED") != std::string::npos;
        if (match[2].matched) {
            ++sizes;
            EXPECT_EQ(disabled, !IsSizeOffered(std::stoi(match[2])));
        } else {
            ++ranges;
            EXPECT_EQ(disabled, !IsRangeOffered({std::stoi(match[3]), std::stoi(match[4])}));
        }
    }
    // The counts must equal the model's choice counts, so a missing or extra button fails.
    EXPECT_EQ(sizes, SizeChoiceCount);
    EXPECT_EQ(ranges, RangeChoiceCount);
}

TEST_F(OptionsTest, OpensShowingTheSettingsAButtonStandsFor) {
    const struct {
        const char* name;
        SettingsRecord settings;
        OptionsChoice shown;
    } cases[] = {
        {"a puzzle of the table", {1, 0, 1, 4, 5, 7}, {0, 1, 1, 4, 5, 7}},
        {"a disabled size and range", {0, 1, 0, 8, 3, 8}, {1, 0, 0, 8, 3, 8}},
        {"a range no button stands for", {1, 1, 1, 5, 3, 6}, {1, 1, 1, 5, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings = c.settings;
        const OptionsChoice shown = OptionsShown();
        EXPECT_EQ(shown.dictionaryCheck, c.shown.dictionaryCheck);
        EXPECT_EQ(shown.soundOn, c.shown.soundOn);
        EXPECT_EQ(shown.askToQuit, c.shown.askToQuit);
        EXPECT_EQ(shown.puzzleSize, c.shown.puzzleSize);
        EXPECT_EQ(shown.shortestWord, c.shown.shortestWord);
        EXPECT_EQ(shown.longestWord, c.shown.longestWord);
    }
}

// Opened with {1, 0, 1, 3, 4, 5} (sound, dictionary, quit, size, shortest, longest)
// while a puzzle of those settings runs.
TEST_F(OptionsTest, AcceptingTakesTheControlsAndStartsANewPuzzleOnlyForANewChoice) {
    const struct {
        const char* name;
        OptionsChoice choice;
        SettingsRecord after;
        bool newPuzzle;
    } cases[] = {
        {"switches only", {0, 1, 0, 3, 4, 5}, {1, 0, 0, 3, 4, 5}, false},
        {"switches given as any non-zero value", {7, 0, -1, 3, 4, 5}, {0, 1, 1, 3, 4, 5}, false},
        {"no size and no range checked", {1, 0, 1, 0, 0, 0}, {0, 1, 1, 3, 4, 5}, false},
        {"half a range is none", {1, 0, 1, 3, 6, 0}, {0, 1, 1, 3, 4, 5}, false},
        {"a new size", {1, 0, 1, 5, 4, 5}, {0, 1, 1, 5, 4, 5}, true},
        {"a new range", {1, 0, 1, 3, 5, 7}, {0, 1, 1, 3, 5, 7}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGame();
        Deal(3, 4, 5);
        OptionsOpened();

        AcceptOptionsChoice(c.choice);

        EXPECT_TRUE(SameSettings(Settings, c.after))
            << Settings.soundOn << Settings.dictionaryCheck << Settings.askToQuit << " "
            << Settings.puzzleSize << " " << Settings.shortestWord << "-" << Settings.longestWord;
        EXPECT_EQ(FindCall("DrawBoard") >= 0, c.newPuzzle) << ShellCallsText();
        // Whether or not a new puzzle was dealt, the row count matches the size kept in the
        // settings.
        EXPECT_EQ(GameState.rowCount, c.after.puzzleSize);
        EXPECT_EQ(GameState.running, 1);
    }
}

// Before the first puzzle, accepting unchanged options starts one.
TEST_F(OptionsTest, AcceptingUnchangedBeforeAnyPuzzleStartsOne) {
    // With no puzzle started, accepting the shown options unchanged still deals a 4-word puzzle.
    // PlayCue(OptionsAccepted) must be the first recorded call.
    Settings = SettingsRecord{1, 1, 1, 4, 4, 6};
    OptionsOpened();
    AcceptOptionsChoice(OptionsShown());
    EXPECT_EQ(GameState.hasStarted, 1);
    EXPECT_EQ(GameState.rowCount, 4);
    EXPECT_EQ(FindCall("PlayCue(OptionsAccepted)"), 0) << ShellCallsText();
}

}  // namespace
