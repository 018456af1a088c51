// Typing into the entry line, the editing keys, and moving between rows.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/checking.h"
#include "core/entry.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "tests/support/core_test.h"
#include "tests/support/recording_shell.h"

namespace {

// Builds the entry from exactly entryLength characters, so squares past the selected row's length
// never reach a comparison; blank squares read as '@' in the expected strings.
std::string Entry() {
    return std::string(GameState.entry, static_cast<size_t>(GameState.entryLength));
}

// Each test starts with the puzzle dealt and row 0 selected, whose entry has four squares.
class EntryTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Deal(3, 4, 5);  // DUNE, FARE, TOWEL
    }
};

// A letter goes to the square under the cursor in upper case, only that square is redrawn, and the
// cursor moves one column to the right.
TEST_F(EntryTest, LetterIsStoredDrawnThenCursorMoves) {
    HandleCharacter('d');
    EXPECT_EQ(Entry(), "D@@@");
    EXPECT_EQ(GameState.cursorColumn, 1);
    EXPECT_EQ(ShellCallsText(), Lines({"DrawEntrySquare(0)", "DrawCursor@1"}));
}

// The space blanks column 2 and still moves the cursor, so the n lands in column 3.
TEST_F(EntryTest, LowerAndUpperCaseGiveTheSameSquareAndSpaceBlanks) {
    Type("dU n");
    EXPECT_EQ(Entry(), "DU@N");
}

// On the last column, 3 for a four-letter row, the cursor stays put, so each further letter
// replaces that square and redraws it and the cursor in place.
TEST_F(EntryTest, CursorStopsOnLastSquareAndFurtherTypingOverwritesIt) {
    Type("dune");
    EXPECT_EQ(Entry(), "DUNE");
    EXPECT_EQ(GameState.cursorColumn, 3);
    ClearShellCalls();
    Type("x");
    EXPECT_EQ(Entry(), "DUNX");
    EXPECT_EQ(GameState.cursorColumn, 3);
    EXPECT_EQ(ShellCallsText(), Lines({"DrawEntrySquare(3)", "DrawCursor@3"}));
}

TEST_F(EntryTest, OtherCharactersChangeAndDrawNothing) {
    Type("du");
    const GameStateRecord before = GameState;
    ClearShellCalls();
    // These are a digit, punctuation, the codes just outside 'A'..'Z' and 'a'..'z', tab, escape,
    // an accented Latin-1 letter and a code whose low byte is 'a', which shows the code is not cut
    // down to a byte.
    for (int32_t code : {0x31, 0x21, 0x40, 0x5B, 0x60, 0x7B, 9, 27, 0xE9, 0x100 + 0x61}) {
        HandleCharacter(code);
    }
    EXPECT_EQ(ChangedFields(before), "");
    EXPECT_EQ(ShellCallsText(), "");
}

// With the cursor on the last column, Backspace blanks that square and then moves left; at column
// 0 it blanks the square and the cursor stays.
TEST_F(EntryTest, BackspaceBlanksTheSquareBeforeTheCursorMoves) {
    Type("dune");
    ClearShellCalls();
    Key(KEY_BACKSPACE);
    EXPECT_EQ(Entry(), "DUN@");
    EXPECT_EQ(GameState.cursorColumn, 2);
    EXPECT_EQ(ShellCallsText(), Lines({"DrawEntrySquare(3)", "DrawCursor@2"}));
    // Nothing was entered, so the player's grid keeps its empty square.
    EXPECT_EQ(GameState.playerGrid[0][3], EmptySquare);  // the entry only

    Key(KEY_HOME);
    ClearShellCalls();
    Key(KEY_BACKSPACE);
    EXPECT_EQ(Entry(), "@UN@");
    EXPECT_EQ(GameState.cursorColumn, 0);
    EXPECT_EQ(ShellCallsText(), Lines({"DrawEntrySquare(0)", "DrawCursor@0"}));
}

// Every key erases the old cursor and draws the new one, even when the column is unchanged, and
// the column never leaves 0..3.
TEST_F(EntryTest, CursorKeysEraseMoveAndDraw) {
    struct Case {
        int32_t from;
        int32_t key;
        int32_t to;
    };
    const Case cases[] = {
        {2, KEY_HOME, 0}, {0, KEY_HOME, 0},  {1, KEY_END, 3},   {3, KEY_END, 3},
        {2, KEY_LEFT, 1}, {0, KEY_LEFT, 0},  {1, KEY_RIGHT, 2}, {3, KEY_RIGHT, 3},
    };
    for (const Case& c : cases) {
        GameState.cursorColumn = c.from;
        ClearShellCalls();
        Key(c.key);
        const std::string label = KeyName(c.key) + " from column " + std::to_string(c.from);
        EXPECT_EQ(GameState.cursorColumn, c.to) << label;
        EXPECT_EQ(ShellCallsText(), Lines({"EraseCursor@" + std::to_string(c.from),
                                           "DrawCursor@" + std::to_string(c.to)}))
            << label;
    }
}

// While paused, typing, Enter and every editing and row key must leave the state as it was and
// draw nothing.
TEST_F(EntryTest, PausedRefusesEveryKeyAndCharacter) {
    Type("du");
    TogglePause();
    const GameStateRecord before = GameState;
    ClearShellCalls();
    Type("x ");
    Enter();
    for (int32_t key : {KEY_BACKSPACE, KEY_END, KEY_HOME, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN}) {
        Key(key);
    }
    EXPECT_EQ(ChangedFields(before), "");
    EXPECT_EQ(ShellCallsText(), "");
}

// The old row's markers are cleared before the new row's clues, entry line, cursor at column 0 and
// word clock are drawn.
TEST_F(EntryTest, RowChangeClearsOldRowThenDrawsTheNewOne) {
    Key(KEY_DOWN);
    EXPECT_EQ(GameState.selectedRow, 1);
    EXPECT_EQ(ShellCallsText(),
              Lines({"ClearRowMarkers@0", "DrawRowClues@1", "DrawEntryLine", "DrawCursor@0",
                     "DrawWordClock", "UpdateEntryHelpArea", "RefreshHoverHelp"}));
    Key(KEY_DOWN);
    // Two rows down the selected row is the five-letter one, so moving up must reload row 1's
    // length of 4.
    EXPECT_EQ(GameState.entryLength, 5);  // TOWEL
    ClearShellCalls();
    Key(KEY_UP);
    EXPECT_EQ(GameState.selectedRow, 1);
    EXPECT_EQ(GameState.entryLength, 4);
    EXPECT_EQ(ShellCallsText(),
              Lines({"ClearRowMarkers@2", "DrawRowClues@1", "DrawEntryLine", "DrawCursor@0",
                     "DrawWordClock", "UpdateEntryHelpArea", "RefreshHoverHelp"}));
}

// Up on row 0 and Down on the last row are refused and draw nothing.
TEST_F(EntryTest, RowsDoNotWrap) {
    Key(KEY_UP);
    EXPECT_EQ(GameState.selectedRow, 0);
    Key(KEY_DOWN);
    Key(KEY_DOWN);
    ClearShellCalls();
    Key(KEY_DOWN);
    EXPECT_EQ(GameState.selectedRow, 2);
    EXPECT_EQ(ShellCallsText(), "");
}

// Row 0's word was entered and comes back with the cursor at column 0; row 1's "fa" was never
// entered and is gone when row 1 is selected again.
TEST_F(EntryTest, UnsubmittedLettersAreLostAcceptedOnesComeBack) {
    Type("dune");
    Enter();
    Key(KEY_DOWN);
    Type("fa");
    Key(KEY_UP);
    EXPECT_EQ(Entry(), "DUNE");
    EXPECT_EQ(GameState.cursorColumn, 0);
    Key(KEY_DOWN);
    EXPECT_EQ(Entry(), "@@@@");
}

using EntryBeforeFirstPuzzle = CoreTest;

// With no puzzle, letters leave the welcome word alone but Backspace blanks column 7 and moves the
// cursor to 6, drawing only that square and no cursor.
TEST_F(EntryBeforeFirstPuzzle, EditsTheWelcomeWordWithoutCursorAndNoRowChange) {
    Type("ab");
    EXPECT_EQ(Entry(), "TARNWICK");
    Key(KEY_END);
    Key(KEY_BACKSPACE);
    EXPECT_EQ(Entry(), "TARNWIC@");
    EXPECT_EQ(GameState.cursorColumn, 6);
    Key(KEY_DOWN);
    Key(KEY_UP);
    EXPECT_EQ(GameState.selectedRow, 0);
    EXPECT_EQ(ShellCallsText(), Lines({"DrawEntrySquare(7)"}));
    for (const auto& row : GameState.playerGrid) {
        EXPECT_EQ(row[0], '\0');  // untouched
    }
}

// Once the puzzle is over, the row keys still move and load the row's letters and Right moves the
// column, but no cursor is drawn and letters are refused.
TEST_F(EntryTest, AfterTheEndRowsCanBeBrowsedWithoutCursor) {
    SolvePuzzle();
    ClearShellCalls();
    Key(KEY_DOWN);
    EXPECT_EQ(GameState.selectedRow, 1);
    EXPECT_EQ(Entry(), "FARE");
    EXPECT_EQ(FindCallStarting("DrawCursor"), -1) << ShellCallsText();
    Key(KEY_RIGHT);
    EXPECT_EQ(GameState.cursorColumn, 1);
    Type("x");
    EXPECT_EQ(Entry(), "FARE");
}

// Only settings that name no puzzle give a row without squares.
TEST_F(EntryTest, RowWithoutSquaresTakesNothing) {
    GameState.entryLength = 0;
    GameState.cursorColumn = 0;
    // Filling the buffer with 'Q' makes any write into it show up in ChangedFields.
    std::memset(GameState.entry, 'Q', sizeof GameState.entry);
    const GameStateRecord before = GameState;
    ClearShellCalls();
    Type("ab ");
    for (int32_t key : {KEY_BACKSPACE, KEY_END, KEY_HOME, KEY_LEFT, KEY_RIGHT}) {
        Key(key);
    }
    EXPECT_EQ(ChangedFields(before), "");
    EXPECT_EQ(ShellCallsText(), "");
}

// An out-of-range cursor is clamped first: 25 becomes 3 and stays there after the Z, -3 becomes 0
// and moves to 1 after the Y, and Backspace from 25 blanks column 3 and moves to 2.
TEST_F(EntryTest, CursorOutsideTheEntryIsBroughtBackBeforeWriting) {
    const GameStateRecord before = GameState;
    GameState.cursorColumn = 25;
    HandleCharacter('z');
    EXPECT_EQ(GameState.cursorColumn, 3);
    GameState.cursorColumn = -3;
    HandleCharacter('y');
    EXPECT_EQ(GameState.cursorColumn, 1);
    EXPECT_EQ(std::string(GameState.entry, 4), "Y@@Z");
    GameState.cursorColumn = 25;
    Key(KEY_BACKSPACE);
    EXPECT_EQ(GameState.cursorColumn, 2);
    EXPECT_EQ(std::string(GameState.entry, 4), "Y@@@");

    // Nothing but the entry's own squares and the cursor changed.
    GameStateRecord expected = before;
    // Only the entry's four squares and the cursor are copied in, so any other field that changed
    // still shows.
    std::memcpy(expected.entry, GameState.entry, 4);
    expected.cursorColumn = GameState.cursorColumn;
    EXPECT_EQ(ChangedFields(expected), "");
}

}  // namespace
