// Every dialog of the program, opened as a player opens it: by its menu command
// and by its function key, with its texts, its buttons, Escape and the close box,
// and the clocks held while it is open.
#include <gtest/gtest.h>

#include <sstream>

#include "resources/resource_ids.h"
#include "tests/ui/harness.h"

using namespace ui;

namespace {

// In the puzzle that Begin's default settings produce, row 0's letters start at this board column.
// WaitForFirstRow and the help-key test read from here.
const int KeyColumn = 7;

// Waits for the message box titled "Tarnwick", checks its text, answers it and
// waits until it is gone. Returns the box's owner.
HWND Answer(const Game& game, const std::string& text, int button) {
    // When no box appears, the helper returns null without checking text or clicking; the caller's
    // own checks then fail.
    HWND box = game.WaitForDialog("Tarnwick");
    if (!box) return nullptr;
    EXPECT_EQ(MessageBoxText(box), text);
    // The owner is read before the click, while the box's handle is still valid.
    HWND owner = GetWindow(box, GW_OWNER);
    ClickButton(box, button);
    // The box counts as gone once its handle is no longer a window or it is hidden.
    WaitUntil("the message box to close", [&] { return !IsWindow(box) || !IsWindowVisible(box); });
    return owner;
}

bool Gone(HWND dialog) {
    // The title is read now, while the dialog still exists, so the wait's description can name it.
    return WaitUntil("the dialog \"" + WindowText(dialog) + "\" to close",
                     [&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
}

// The game clock as an integer, read from a settled capture. ExpectClockHeld compares readings of
// this kind before, during and after a dialog.
int Clock(const Game& game) { return game.ReadClock(game.SettledCapture(), false); }

std::string ClockSeen(const Game& game, const Picture& picture) {
    // Passed as WaitForPicture's third argument, which turns each picture into text.
    return "the game clock at " + std::to_string(game.ReadClock(picture, false));
}

// Moves a dialog below the clock faces, as a player drags one aside to see the
// clocks; a dialog centred over the game may cover them.
void MoveBelowTheClocks(const Game& game, HWND dialog) {
    // The target top is client point 0,70 of the game window converted to screen coordinates; the
    // dialog keeps its own left edge.
    POINT below{0, 70};
    ClientToScreen(game.Window(), &below);
    RECT rect{};
    GetWindowRect(dialog, &rect);
    // The flags keep the dialog's size and stacking order, and leave activation where it is, so
    // only the position changes.
    SetWindowPos(dialog, nullptr, rect.left, below.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Polls until the dialog's rectangle reports the new top, before any clock is read beside it.
    WaitUntil("the dialog to move below the clocks", [&] {
        RECT now{};
        return GetWindowRect(dialog, &now) && now.top == below.y;
    });
}

class Dialogs : public testing::Test {
protected:
    // Starts the program; with a puzzle, waits until its clock runs.
    void Begin(bool puzzle = true, int dictionary = 1, int size = 3, int shortest = 4, int longest = 5) {
        // The settings are written before the start so the program reads them at launch. F1 then
        // starts a puzzle, and waiting for the clock to show 1 makes sure it is running before the
        // test acts.
        sandbox.WriteSettings(0, dictionary, 0, size, shortest, longest);
        ASSERT_TRUE(game.Start());
        if (!puzzle) return;
        game.PostKey(VK_F1);
        ASSERT_TRUE(game.WaitForGameClock(1));
    }
    // Opens a dialog (by key or command), watches the clock for a while and checks
    // that it stands while the dialog is open and does not jump when it closes;
    // `inside` runs while it is open and closes it.
    void ExpectClockHeld(const std::function<void()>& open, const std::string& caption,
                         const std::function<void(HWND)>& inside) {
        // Reference reading taken before the dialog opens; every later reading is measured against
        // it.
        int before = Clock(game);
        ASSERT_GE(before, 1);
        open();
        HWND dialog = game.WaitForDialog(caption);
        ASSERT_TRUE(dialog);
        MoveBelowTheClocks(game, dialog);
        int early = Clock(game);
        // early may exceed before by a tick that fell between the two reads, but it must not be
        // lower.
        ASSERT_GE(early, before) << "the clock is not readable beside \"" << caption << "\"";
        // Four seconds would show four ticks of a running clock.
        const DWORD watched = GetTickCount();
        // GetTickCount is an unsigned DWORD, so the difference stays correct across a wrap. A
        // capture every 200 ms gives about twenty readings, and each must equal early.
        while (GetTickCount() - watched < 4000) {
            Picture picture = game.Capture();
            ASSERT_EQ(game.ReadClock(picture, false), early)
                << "the clock ran while \"" << caption << "\" was open";
            Sleep(200);
        }
        // inside must close the dialog; Gone fails the test if it is still visible.
        inside(dialog);
        ASSERT_TRUE(Gone(dialog));
        int after = Clock(game);
        EXPECT_GE(after, before);
        // A tick may fall on either side of the dialog; four would mean it counted.
        EXPECT_LE(after, before + 3) << "the clock counted while \"" << caption << "\" was open";
        // Last, the clock must pass after within 5000 ms, which shows it was restarted and not
        // only held.
        ASSERT_TRUE(game.WaitForPicture("the clock to run again", [&](const Picture& p) {
            return game.ReadClock(p, false) > after;
        }, [&](const Picture& p) { return std::to_string(game.ReadClock(p, false)); }, 5000));
    }
    bool WaitForFirstRow(const std::string& letters) {
        // Passes only when every character matches BoardLetter's reading at KeyColumn onward in
        // row 0, so the expected string must use BoardLetter's characters.
        return game.WaitForPicture("row 0 to read " + letters, [&](const Picture& p) {
            for (size_t j = 0; j < letters.size(); ++j)
                if (game.BoardLetter(p, KeyColumn + int(j), 0) != letters[j]) return false;
            return true;
        });
    }
    // Each test gets a fresh Sandbox and a Game bound to it. game is declared after sandbox, so it
    // is constructed after it and destroyed before it.
    Sandbox sandbox;
    Game game{sandbox};
};

// WaitForDialog finds each dialog by exactly these caption texts.
const char* const OptionsCaption = "Tarnwick Game Options";
// Every size button and every range button, so a test can check that exactly one of each group is
// set.
const int SizeButtons[] = {IDC_OPTIONS_SIZE_3, IDC_OPTIONS_SIZE_4, IDC_OPTIONS_SIZE_5,
                           IDC_OPTIONS_SIZE_6, IDC_OPTIONS_SIZE_7, IDC_OPTIONS_SIZE_8};
const int RangeButtons[] = {IDC_OPTIONS_RANGE_3_4, IDC_OPTIONS_RANGE_4_5, IDC_OPTIONS_RANGE_5_6,
                            IDC_OPTIONS_RANGE_6_7, IDC_OPTIONS_RANGE_7_8, IDC_OPTIONS_RANGE_3_5,
                            IDC_OPTIONS_RANGE_4_6, IDC_OPTIONS_RANGE_5_7, IDC_OPTIONS_RANGE_6_8,
                            IDC_OPTIONS_RANGE_3_8};
const char* const DictionaryCaption = "Extend Tarnwick's Dictionary";
const char* const QuickCaption = "Tarnwick Quick Play Instructions.";

}  // namespace

// --- Options ---------------------------------------------------------------

TEST_F(Dialogs, OptionsShowsTheSettingsAndOffersOnlyTheTableCombinations) {
    Begin();
    ExpectClockHeld([&] { game.PostKey(VK_F3); }, OptionsCaption, [&](HWND dialog) {
        // Begin wrote dictionary 1, size 3, shortest 4 and longest 5, so only the matching buttons
        // are expected checked.
        EXPECT_TRUE(IsChecked(dialog, IDC_OPTIONS_DICTIONARY));
        EXPECT_FALSE(IsChecked(dialog, IDC_OPTIONS_SOUND));
        EXPECT_FALSE(IsChecked(dialog, IDC_OPTIONS_ASK_TO_QUIT));
        // Each loop expects just one checked button in its group; the id is streamed so that a
        // failure names the button.
        for (int id : SizeButtons) EXPECT_EQ(IsChecked(dialog, id), id == IDC_OPTIONS_SIZE_3) << id;
        for (int id : RangeButtons) EXPECT_EQ(IsChecked(dialog, id), id == IDC_OPTIONS_RANGE_4_5) << id;
        // Only the combinations of the puzzle table can be chosen.
        for (int id : {IDC_OPTIONS_SIZE_7, IDC_OPTIONS_SIZE_8, IDC_OPTIONS_RANGE_6_7, IDC_OPTIONS_RANGE_7_8,
                       IDC_OPTIONS_RANGE_3_8})
            EXPECT_FALSE(IsEnabled(dialog, id)) << id;
        for (int id : {IDC_OPTIONS_SIZE_3, IDC_OPTIONS_SIZE_4, IDC_OPTIONS_SIZE_5, IDC_OPTIONS_SIZE_6,
                       IDC_OPTIONS_RANGE_3_4, IDC_OPTIONS_RANGE_4_5, IDC_OPTIONS_RANGE_5_6, IDC_OPTIONS_RANGE_3_5,
                       IDC_OPTIONS_RANGE_4_6, IDC_OPTIONS_RANGE_5_7, IDC_OPTIONS_RANGE_6_8})
            EXPECT_TRUE(IsEnabled(dialog, id)) << id;
        EXPECT_EQ(ControlText(dialog, IDOK), "Enter");
        EXPECT_EQ(ControlText(dialog, IDC_OPTIONS_SIZE_GROUP), "Puzzle Size");
        EXPECT_EQ(ControlText(dialog, IDC_OPTIONS_GENERAL_GROUP), "General Settings");
        EXPECT_EQ(ControlText(dialog, IDC_OPTIONS_RANGE_GROUP), "Word Size Range");
        EXPECT_EQ(ControlText(dialog, IDC_OPTIONS_RANGE_6_8), "6 to 8 letters");
        // Only a switch changes: the puzzle and its clocks go on.
        ClickButton(dialog, IDC_OPTIONS_ASK_TO_QUIT);
        ClickButton(dialog, IDOK);
    });
    // After OK, row 0 reads as it did before the dialog, so accepting only a switch did not start
    // a new puzzle.
    EXPECT_TRUE(WaitForFirstRow("@@@@"));
    // Close now asks first, because the dialog turned Ask to Quit on. The saved settings after
    // exit show the switch kept and the size unchanged.
    game.Close();  // Ask to Quit is on now
    Answer(game, "Are you sure you want to quit playing?", IDYES);
    ASSERT_TRUE(game.WaitForExit());
    EXPECT_EQ(sandbox.Setting("Options", "Quit"), "1");
    EXPECT_EQ(sandbox.Setting("Puzzle", "Size"), "3");
}

TEST_F(Dialogs, OptionsChangingOnlyASwitchKeepsTheGuessesOfThePuzzle) {
    Begin();
    game.Type("dune");
    game.Char('\r');
    ASSERT_TRUE(WaitForFirstRow("DUNE"));
    int before = Clock(game);
    ASSERT_GE(before, 1);
    // Opened here by its menu command, where the first test used F3.
    game.Command(CMD_OPTIONS);
    HWND dialog = game.WaitForDialog(OptionsCaption);
    ASSERT_TRUE(dialog);
    ClickButton(dialog, IDC_OPTIONS_DICTIONARY);  // off
    // Enter accepts the dialog like its OK button, which is labelled "Enter".
    PostDialogKey(dialog, VK_RETURN);
    ASSERT_TRUE(Gone(dialog));
    // Once the clock has ticked after the dialog, the screen shows whatever the
    // dialog did: the puzzle goes on, its clock past where it stood (a new puzzle's
    // would tick from 00:00 to 00:01), its guess kept.
    int closed = Clock(game);
    Picture ticked;
    ASSERT_TRUE(game.WaitForPicture("the clock to tick on", [&](const Picture& p) {
        ticked = p;
        return game.ReadClock(p, false) > closed;
    }, [&](const Picture& p) { return ClockSeen(game, p); }, 5000));
    // A new puzzle's clock would restart near zero, so a reading above before rules that out.
    EXPECT_GT(game.ReadClock(ticked, false), before);
    EXPECT_TRUE(WaitForFirstRow("DUNE"));
    // The dictionary check is off now: a non-word is accepted.
    game.Key(VK_DOWN);
    game.Type("qqqq");
    game.Char('\r');
    ASSERT_TRUE(game.WaitForPicture("row 1 to take QQQQ",
                                    [&](const Picture& p) { return game.BoardLetter(p, 4, 1) == 'Q'; }));
    // The plain title shows that no "not in my dictionary" notice followed, unlike
    // ExtendDictionaryEndToEnd with the check on.
    EXPECT_EQ(game.Title(), "Tarnwick");
}

TEST_F(Dialogs, OptionsChangingTheSizeOrRangeStartsANewPuzzleAtOnce) {
    Begin();
    game.Type("dune");
    game.Char('\r');
    ASSERT_TRUE(WaitForFirstRow("DUNE"));
    // Waiting for 3 lets a restarted clock stand out by reading 0 or 1.
    ASSERT_TRUE(game.WaitForGameClock(3));
    game.Command(CMD_OPTIONS);
    HWND dialog = game.WaitForDialog(OptionsCaption);
    ASSERT_TRUE(dialog);
    // Size 6 and range 6 to 8 both differ from Begin's settings, so accepting them must start a
    // new puzzle.
    ClickButton(dialog, IDC_OPTIONS_SIZE_6);
    ClickButton(dialog, IDC_OPTIONS_RANGE_6_8);
    ClickButton(dialog, IDOK);
    ASSERT_TRUE(Gone(dialog));
    // WALNUT, key position 5: row 0 spans columns 2 to 7; row 5 exists now.
    ASSERT_TRUE(game.WaitForPicture("the 6-word puzzle", [&](const Picture& p) {
        return game.BoardLetter(p, 2, 0) == '@' && game.BoardLetter(p, 8, 0) == '.' &&
               game.BoardLetter(p, 2, 5) == '@' && game.EntryText(p, 6) == "@@@@@@";
    }));
    // Read right after the new board appears, so the fresh clock can only show 0 or 1.
    int clock = Clock(game);
    EXPECT_GE(clock, 0);
    EXPECT_LE(clock, 1) << "the new puzzle's clock starts from 00:00";
    // The sandbox log stays empty because the puzzle left behind by the change was never finished.
    EXPECT_EQ(sandbox.Read("twgamelog.txt"), "") << "an abandoned puzzle is not logged";
}

TEST_F(Dialogs, OptionsFromPausedStartsTheNewPuzzleUnpaused) {
    Begin();
    game.PostKey(VK_F2);
    // The paused title is "Tarnwick", then 57 spaces, then "Game Paused", matched exactly.
    ASSERT_TRUE(game.WaitForTitle("Tarnwick" + std::string(57, ' ') + "Game Paused"));
    game.PostKey(VK_F3);
    HWND dialog = game.WaitForDialog(OptionsCaption);
    ASSERT_TRUE(dialog);
    ClickButton(dialog, IDC_OPTIONS_RANGE_5_6);  // ABBEY, OCCUPY, RELAX
    ClickButton(dialog, IDOK);
    ASSERT_TRUE(Gone(dialog));
    // The plain title shows the new puzzle is not paused. The running clock checked below shows
    // the clocks were restarted too.
    ASSERT_TRUE(game.WaitForTitle("Tarnwick"));
    // ABBEY, key position 1: columns 6 to 10.
    ASSERT_TRUE(game.WaitForPicture("the new puzzle, shown", [&](const Picture& p) {
        return game.BoardLetter(p, 6, 0) == '@' && game.BoardLetter(p, 10, 0) == '@' && game.CursorAt(p, 0, 5);
    }));
    int clock = Clock(game);
    // The title alone could change without the timer restarting, so a later tick is awaited as
    // well.
    ASSERT_TRUE(game.WaitForPicture("the clock to run", [&](const Picture& p) {
        return game.ReadClock(p, false) > clock;
    }));
    game.Type("abbey");
    game.Char('\r');
    // The first guess of the new puzzle is taken, so input is live again after the paused state.
    EXPECT_TRUE(game.WaitForPicture("the guess taken", [&](const Picture& p) { return game.BoardLetter(p, 6, 0) == 'A'; }));
}

TEST_F(Dialogs, OptionsAcceptedBeforeAnyPuzzleStartsOne) {
    // Begin(false) skips F1, so no puzzle exists yet when Options opens.
    Begin(false);
    game.Command(CMD_OPTIONS);
    HWND dialog = game.WaitForDialog(OptionsCaption);
    ASSERT_TRUE(dialog);
    // Accepting unchanged settings still starts a puzzle when none is running.
    ClickButton(dialog, IDOK);
    ASSERT_TRUE(Gone(dialog));
    ASSERT_TRUE(game.WaitForPicture("a puzzle of DUNE, FARE, TOWEL", [&](const Picture& p) {
        return game.BoardLetter(p, 7, 0) == '@' && game.BoardLetter(p, 4, 1) == '@' && game.CursorAt(p, 0, 4);
    }));
    ASSERT_TRUE(game.WaitForGameClock(1));
}

TEST_F(Dialogs, OptionsEscapeAndTheCloseBoxDiscardEveryChange) {
    Begin();
    game.Type("dune");
    game.Char('\r');
    ASSERT_TRUE(WaitForFirstRow("DUNE"));
    // way 0 closes with Escape and way 1 with the close box; each pass makes the same four changes
    // first.
    for (int way = 0; way < 2; ++way) {
        game.PostKey(VK_F3);
        HWND dialog = game.WaitForDialog(OptionsCaption);
        ASSERT_TRUE(dialog);
        ClickButton(dialog, IDC_OPTIONS_DICTIONARY);
        ClickButton(dialog, IDC_OPTIONS_ASK_TO_QUIT);
        ClickButton(dialog, IDC_OPTIONS_SIZE_6);
        ClickButton(dialog, IDC_OPTIONS_RANGE_5_7);
        // Waiting for the last click to register makes sure the discarded changes really reached
        // the dialog.
        ASSERT_TRUE(WaitUntil("the clicks to take", [&] { return IsChecked(dialog, IDC_OPTIONS_RANGE_5_7); }));
        if (way == 0) PostDialogKey(dialog, VK_ESCAPE);
        else CloseBox(dialog);
        ASSERT_TRUE(Gone(dialog));
        EXPECT_TRUE(WaitForFirstRow("DUNE"));
    }
    game.PostKey(VK_F3);
    HWND dialog = game.WaitForDialog(OptionsCaption);
    ASSERT_TRUE(dialog);
    // Reopened, the dialog shows the settings exactly as Begin wrote them.
    EXPECT_TRUE(IsChecked(dialog, IDC_OPTIONS_DICTIONARY));
    EXPECT_FALSE(IsChecked(dialog, IDC_OPTIONS_ASK_TO_QUIT));
    EXPECT_TRUE(IsChecked(dialog, IDC_OPTIONS_SIZE_3));
    EXPECT_TRUE(IsChecked(dialog, IDC_OPTIONS_RANGE_4_5));
    PostDialogKey(dialog, VK_ESCAPE);
    ASSERT_TRUE(Gone(dialog));
    game.Close();
    ASSERT_TRUE(game.WaitForExit());
    // The settings saved at exit confirm that no discarded change reached the file.
    EXPECT_EQ(sandbox.Setting("Options", "Dictionary"), "1");
    EXPECT_EQ(sandbox.Setting("Puzzle", "Size"), "3");
    EXPECT_EQ(sandbox.Setting("Puzzle", "Shortest Word"), "4");
}

// --- Extend dictionary -----------------------------------------------------

TEST_F(Dialogs, ExtendDictionaryEndToEnd) {
    Begin();
    // QZXV is no word yet.
    game.Type("qzxv");
    game.Char('\r');
    ASSERT_TRUE(game.WaitForTitle("Tarnwick" + std::string(38, ' ') + "Sorry, QZXV is not in my dictionary."));
    // Both dictionary files are read before the dialog, so later appends can be compared byte for
    // byte.
    std::string before4 = sandbox.Read("dic4.dat");
    std::string before5 = sandbox.Read("dic5.dat");

    HWND dialog = nullptr;
    ExpectClockHeld([&] { game.PostKey(VK_F8); }, DictionaryCaption, [&](HWND opened) {
        dialog = opened;
        EXPECT_EQ(ControlText(dialog, IDC_DICTIONARY_GROUP), "Enter your word below");
        EXPECT_EQ(ControlText(dialog, IDC_DICTIONARY_HINT), "Only words 3 to 8 letters in length will be accepted");
        EXPECT_EQ(ControlText(dialog, IDOK), "Add");
        EXPECT_EQ(ControlText(dialog, IDCANCEL), "Close");
        HWND edit = GetDlgItem(dialog, IDC_DICTIONARY_WORD);
        // The cases run in order against one open dialog. The last one reports "already added"
        // only because the case before it added the word.
        const struct {
            const char* typed;
            std::string message;
        } cases[] = {
            {"", "Please enter a word or click \"Close\""},
            {"ab", "Word is too short."},
            {"abcdefghi", "Word is too long."},
            {"abcdefghijklmnop", "Word is too long."},
            {"dune", "That word is already in tarnwick's dictionary."},
            {"qzxv", "QZXV has been added to tarnwick's 4 letter word dictionary."},
            {"qzxv", "You already added that word."},
        };
        for (const auto& c : cases) {
            TypeInto(edit, c.typed);
            std::string upper = c.typed;
            for (char& ch : upper) ch = char(toupper(ch));
            // The edit box shows capitals. For typed words over 8 letters, any text of 9 or more
            // characters counts, since the box may not hold the whole word.
            ASSERT_TRUE(WaitUntil("the edit box to read " + upper, [&] {
                std::string text = WindowText(edit);
                return text == upper || (upper.size() > 8 && text.size() >= 9);
            }, [&] { return WindowText(edit); }));
            ClickButton(dialog, IDOK);
            // Each message box must be owned by the dialog rather than the main window.
            HWND owner = Answer(game, c.message, IDOK);
            EXPECT_EQ(owner, dialog) << "the message box belongs to the dialog";
            // The dialog empties the edit box after every message, so the next case types into an
            // empty box.
            EXPECT_TRUE(WaitUntil("the edit box emptied", [&] { return WindowText(edit).empty(); }));
        }
        // A word with a character other than a letter is refused; nothing is written.
        TypeInto(edit, "ab-cd");
        ASSERT_TRUE(WaitUntil("the edit box to read AB-CD", [&] { return WindowText(edit) == "AB-CD"; }));
        PostDialogKey(dialog, VK_RETURN);
        HWND box = game.WaitForDialog("Tarnwick");
        ASSERT_TRUE(box);
        // Only checks that the box is not the success message; its exact wording is left open.
        EXPECT_EQ(MessageBoxText(box).find("has been added"), std::string::npos) << MessageBoxText(box);
        ClickButton(box, IDOK);
        ASSERT_TRUE(Gone(box));
        // dic5.dat is unchanged, so the five-character entry was not appended.
        EXPECT_EQ(sandbox.Read("dic5.dat"), before5);
        EXPECT_TRUE(IsWindowVisible(dialog));
        ClickButton(dialog, IDCANCEL);
    });
    // The file holds exactly the new lower-case letters at its end.
    EXPECT_EQ(sandbox.Read("dic4.dat"), before4 + "qzxv");
    // Known now: the same guess is accepted.
    game.Char('\r');
    ASSERT_TRUE(game.WaitForTitle("Tarnwick"));
    EXPECT_TRUE(WaitForFirstRow("QZXV"));

    // Opened again by its menu command, it knows the word from the dictionary.
    game.Command(CMD_EXTEND_DICTIONARY);
    dialog = game.WaitForDialog(DictionaryCaption);
    ASSERT_TRUE(dialog);
    TypeInto(GetDlgItem(dialog, IDC_DICTIONARY_WORD), "qzxv");
    ASSERT_TRUE(WaitUntil("the edit box", [&] { return ControlText(dialog, IDC_DICTIONARY_WORD) == "QZXV"; }));
    ClickButton(dialog, IDOK);
    // A freshly opened dialog reports the word as already in the dictionary, not as added earlier
    // in its own session.
    Answer(game, "That word is already in tarnwick's dictionary.", IDOK);
    // Escape closes it like Close; the close box too.
    PostDialogKey(dialog, VK_ESCAPE);
    ASSERT_TRUE(Gone(dialog));
    game.PostKey(VK_F8);
    dialog = game.WaitForDialog(DictionaryCaption);
    ASSERT_TRUE(dialog);
    CloseBox(dialog);
    ASSERT_TRUE(Gone(dialog));
    // Neither the lookup nor either way of closing wrote to the file again.
    EXPECT_EQ(sandbox.Read("dic4.dat"), before4 + "qzxv");
}

// --- Log viewer ------------------------------------------------------------

namespace {

std::string LogOf(int lines) {
    std::ostringstream text;
    // Each line has the same fixed start, seconds cycling from 10 to 59, and its index as a
    // distinct last word, ended by CR LF.
    for (int i = 0; i < lines; ++i) text << "12/05/26 0:03:" << (10 + i % 50) << " RIM ore spin map" << i << "\r\n";
    return text.str();
}

}  // namespace

TEST_F(Dialogs, LogViewerShowsTheLogWithItsCountInTheCaption) {
    // 0 and 1 lines give the plain caption, and from 2 lines the count is shown. Above 250 lines
    // the count is capped at 250.
    const struct {
        int lines;
        std::string caption;
    } cases[] = {
        {0, "Tarnwick Game Log"},
        {1, "Tarnwick Game Log"},
        {2, "Tarnwick Game Log  (last 2 games)"},
        {300, "Tarnwick Game Log  (last 250 games)"},
    };
    Begin();
    bool byKey = true;
    for (const auto& c : cases) {
        std::string log = LogOf(c.lines);
        sandbox.Write("twgamelog.txt", log);
        std::string shown = log;
        // Only the last 250 lines are expected: for 300 lines the loop skips 50 line ends, each
        // find moving just past one '\n'.
        if (c.lines > 250) {
            size_t cut = 0;
            for (int i = 0; i < c.lines - 250; ++i) cut = shown.find('\n', cut) + 1;
            shown = shown.substr(cut);
        }
        auto inside = [&](HWND dialog) {
            EXPECT_EQ(ControlText(dialog, IDC_VIEWER_TEXT), shown) << c.lines << " lines";
            EXPECT_EQ(ControlText(dialog, IDC_LOG_CLEAR), "Clear Log");
            EXPECT_EQ(ControlText(dialog, IDOK), "OK");
            // byKey alternates from case to case: F5 opens and OK closes, or the menu command
            // opens and Escape closes.
            if (byKey) ClickButton(dialog, IDOK);
            else PostDialogKey(dialog, VK_ESCAPE);
        };
        auto open = [&] {
            if (byKey) game.PostKey(VK_F5);
            else game.Command(CMD_VIEW_LOG);
        };
        // Only the two-line case goes through ExpectClockHeld; the others open and close the
        // viewer directly.
        if (c.lines == 2) {
            ExpectClockHeld(open, c.caption, inside);
        } else {
            open();
            HWND dialog = game.WaitForDialog(c.caption);
            ASSERT_TRUE(dialog);
            inside(dialog);
            ASSERT_TRUE(Gone(dialog));
        }
        byKey = !byKey;
    }
    // The close box closes it too; nothing was written.
    game.Command(CMD_VIEW_LOG);
    HWND dialog = game.WaitForDialog("Tarnwick Game Log  (last 250 games)");
    ASSERT_TRUE(dialog);
    CloseBox(dialog);
    ASSERT_TRUE(Gone(dialog));
    // The viewer only reads: the file still holds all 300 lines.
    EXPECT_EQ(sandbox.Read("twgamelog.txt"), LogOf(300));
}

TEST_F(Dialogs, ClearLogAnsweredNoKeepsTheLogAndYesEmptiesIt) {
    Begin(false);
    sandbox.Write("twgamelog.txt", LogOf(2));
    // IDNO comes first, so the IDYES pass starts with the log intact.
    for (int answer : {IDNO, IDYES}) {
        game.PostKey(VK_F5);
        HWND dialog = game.WaitForDialog("Tarnwick Game Log  (last 2 games)");
        ASSERT_TRUE(dialog);
        ClickButton(dialog, IDC_LOG_CLEAR);
        HWND owner = Answer(game, "Are you sure you want to clear the log?", answer);
        EXPECT_EQ(owner, dialog);
        ASSERT_TRUE(Gone(dialog)) << "the dialog ends on either answer";
        EXPECT_EQ(sandbox.Read("twgamelog.txt"), answer == IDNO ? LogOf(2) : "");
        // Clearing empties the file but leaves it in place.
        EXPECT_TRUE(sandbox.Exists("twgamelog.txt"));
    }
    game.PostKey(VK_F5);
    // With the log empty, the caption has no count.
    HWND dialog = game.WaitForDialog("Tarnwick Game Log");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(ControlText(dialog, IDC_VIEWER_TEXT), "");
    ClickButton(dialog, IDOK);
    ASSERT_TRUE(Gone(dialog));
}

// --- Instructions viewer ---------------------------------------------------

TEST_F(Dialogs, InstructionsViewerShowsTheFileAsItStands) {
    Begin();
    // The viewer must show the sandbox's own qpi.txt byte for byte.
    std::string instructions = sandbox.Read("qpi.txt");
    ASSERT_FALSE(instructions.empty());
    ExpectClockHeld([&] { game.Command(CMD_QUICK_PLAY); }, QuickCaption, [&](HWND dialog) {
        EXPECT_EQ(ControlText(dialog, IDC_VIEWER_TEXT), instructions);
        EXPECT_EQ(ControlText(dialog, IDOK), "OK");
        PostDialogKey(dialog, VK_ESCAPE);
    });
    game.Command(CMD_QUICK_PLAY);
    HWND dialog = game.WaitForDialog(QuickCaption);
    ASSERT_TRUE(dialog);
    CloseBox(dialog);
    ASSERT_TRUE(Gone(dialog));
}

TEST_F(Dialogs, InstructionsViewerWithoutTheFileSaysSoAndOpensEmpty) {
    Begin(false);
    // Without the file, the error box comes first, then the viewer opens empty, and the program
    // keeps running.
    sandbox.Remove("qpi.txt");
    game.Command(CMD_QUICK_PLAY);
    Answer(game, "Sorry! I couldn't access the \"Quck Play Instructions\" file.", IDOK);
    HWND dialog = game.WaitForDialog(QuickCaption);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(ControlText(dialog, IDC_VIEWER_TEXT), "");
    ClickButton(dialog, IDOK);
    ASSERT_TRUE(Gone(dialog));
    EXPECT_TRUE(game.Running());
}

// --- About, contact prompts, help ------------------------------------------

TEST_F(Dialogs, AboutShowsNameVersionCopyrightAndWebAddress) {
    Begin();
    ExpectClockHeld([&] { game.Command(CMD_ABOUT); }, "About Tarnwick", [&](HWND dialog) {
        std::string name = ControlText(dialog, IDC_ABOUT_NAME_VERSION);
        // The name control must start with the program name and contain the version text the test
        // looks for.
        EXPECT_EQ(name.find("Tarnwick"), 0u) << name;
        EXPECT_NE(name.find("1.1"), std::string::npos) << name;
        EXPECT_FALSE(ControlText(dialog, IDC_ABOUT_COPYRIGHT).empty());
        std::string web = ControlText(dialog, IDC_ABOUT_WEB_ADDRESS);
        // Only the start of the web address is checked, not the rest of it.
        EXPECT_EQ(web.find("http://"), 0u) << web;
        EXPECT_EQ(ControlText(dialog, IDOK), "OK");
        PostDialogKey(dialog, VK_ESCAPE);
    });
    // way 0 closes with OK and way 1 with the close box.
    for (int way = 0; way < 2; ++way) {
        game.Command(CMD_ABOUT);
        HWND dialog = game.WaitForDialog("About Tarnwick");
        ASSERT_TRUE(dialog);
        if (way == 0) ClickButton(dialog, IDOK);
        else CloseBox(dialog);
        ASSERT_TRUE(Gone(dialog));
    }
}

TEST_F(Dialogs, ContactPromptsNameTheAddressesAndCancelLetsTheClocksRunOn) {
    Begin();
    const struct {
        int command;
        const char* start;
    } prompts[] = {
        {CMD_CONTACT_EMAIL, "Click \"OK\" to launch your email client and\nsend an email to: "},
        {CMD_CONTACT_WEB, "Click \"OK\" to launch your web browser\nand visit us at: "},
    };
    for (const auto& prompt : prompts) {
        ExpectClockHeld([&] { game.Command(prompt.command); }, "Tarnwick", [&](HWND box) {
            std::string text = MessageBoxText(box);
            EXPECT_EQ(text.substr(0, std::string(prompt.start).size()), prompt.start) << text;
            EXPECT_GT(text.size(), std::string(prompt.start).size());
            EXPECT_TRUE(GetDlgItem(box, IDOK));
            // Cancel answers the prompt without going on, and ExpectClockHeld then requires the
            // clocks to run again.
            ClickButton(box, IDCANCEL);
        });
    }
}

TEST_F(Dialogs, HelpOpensAtItsContentsStaysOpenDuringPlayAndClosesWithTheProgram) {
    // These arguments are Begin's defaults, written out in full.
    Begin(true, 1, 3, 4, 5);
    game.Command(CMD_HELP);
    HWND help = game.WaitForHelpViewer();
    ASSERT_TRUE(help);
    EXPECT_NE(WindowText(help).find("Tarnwick"), std::string::npos) << WindowText(help);
    // Moved aside, as a player would, to see the board.
    RECT main = game.WindowRect();
    // Placed to the right of the game window so board and clock captures are not covered.
    SetWindowPos(help, nullptr, main.right + 4, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Its text begins with the contents.
    HWND text = GetWindow(help, GW_CHILD);
    ASSERT_TRUE(text);
    // Starts at 99 so that a send which fails and leaves it unset also fails the check.
    DWORD_PTR firstLine = 99;
    // The 10-second timeout keeps a viewer that does not answer from blocking the test.
    SendMessageTimeoutA(text, EM_GETFIRSTVISIBLELINE, 0, 0, SMTO_NORMAL, 10000, &firstLine);
    EXPECT_EQ(firstLine, 0u);
    EXPECT_EQ(WindowText(text).find("Tarnwick Help"), 0u) << WindowText(text).substr(0, 80);

    // Play goes on meanwhile, and the clocks keep running.
    int clock = Clock(game);
    game.Type("dune");
    game.Char('\r');
    EXPECT_TRUE(WaitForFirstRow("DUNE"));
    EXPECT_TRUE(game.WaitForPicture("the clock to run", [&](const Picture& p) { return game.ReadClock(p, false) > clock; }));
    EXPECT_TRUE(IsWindowVisible(help));

    game.Close();
    // Closing the game must take the help viewer with it.
    EXPECT_TRUE(WaitUntil("the help viewer to close", [&] { return !IsWindow(help); }));
    EXPECT_TRUE(game.WaitForExit());
}

TEST_F(Dialogs, FunctionKeysPressedInTheHelpViewerLeaveTheGameAlone) {
    Begin(true, 1, 3, 4, 5);
    game.Type("dune");
    game.Char('\r');
    ASSERT_TRUE(WaitForFirstRow("DUNE"));
    const struct {
        int key;
        const char* wouldHave;
    } keys[] = {{VK_F2, "paused the game"}, {VK_F1, "thrown the puzzle away"}, {VK_F4, "revealed the solution"}};
    for (const auto& key : keys) {
        game.Command(CMD_HELP);
        HWND help = game.WaitForHelpViewer();
        ASSERT_TRUE(help);
        HWND text = GetWindow(help, GW_CHILD);
        ASSERT_TRUE(text);
        // The player has clicked into the help's text and presses the key there.
        PostKeyTo(text, key.key);
        // Escape closes the viewer: once it has gone, the key before it has been read.
        PostKeyTo(text, VK_ESCAPE);
        ASSERT_TRUE(WaitUntil("the help viewer to close", [&] { return !IsWindow(help); }));
        int clock = Clock(game);
        Picture picture = game.SettledCapture();
        EXPECT_EQ(game.Title(), "Tarnwick") << "the key would have " << key.wouldHave;
        std::string row0, row1;
        // Row 0 must still hold DUNE and row 1's four squares from column 4 must still read as
        // before. F4 reaching the game would have filled them.
        for (int j = 0; j < 4; ++j) {
            row0 += game.BoardLetter(picture, KeyColumn + j, 0);
            row1 += game.BoardLetter(picture, 4 + j, 1);
        }
        EXPECT_EQ(row0, "DUNE") << "the key would have " << key.wouldHave;
        EXPECT_EQ(row1, "@@@@") << "the key would have " << key.wouldHave;
        EXPECT_TRUE(game.WaitForPicture("the clock to run on", [&](const Picture& p) {
            return game.ReadClock(p, false) > clock;
        }, [&](const Picture& p) { return std::to_string(game.ReadClock(p, false)); }, 5000))
            << "the key would have " << key.wouldHave;
    }
    // The same keys still work in the game's own window.
    game.PostKey(VK_F2);
    EXPECT_TRUE(WaitUntil("the game to pause", [&] { return game.Title().find("Game Paused") != std::string::npos; },
                          [&] { return game.Title(); }));
}

// Where the help viewer opens for each place of the game on the screen. With
// room beside the game (or above or below it) the viewer takes it; with none it
// still opens on the screen. Either way it is a window of its own, not owned by
// the game: Windows keeps an owned window in front of its owner, so a click on the
// game would not show all of it.
TEST_F(Dialogs, HelpViewerIsAWindowOfItsOwnAndOpensBesideTheGameWhereThereIsRoom) {
    Begin(false);
    RECT work{};
    // SPI_GETWORKAREA gives the usable screen area in screen coordinates; the viewer must stay
    // within it.
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    const RECT start = game.WindowRect();
    const int width = start.right - start.left, height = start.bottom - start.top;
    // These place the game window centred in the work area, horizontally or vertically.
    const int middleX = work.left + (work.right - work.left - width) / 2;
    const int middleY = work.top + (work.bottom - work.top - height) / 2;
    // A viewer narrower or lower than this would not be worth reading.
    const int readableWidth = 300, readableHeight = 200;
    // room is false only for the centred place; there the viewer only has to stay on the screen.
    const struct {
        int x, y;
        const char* where;
        bool room;
    } places[] = {
        {work.left, work.top, "at the top left", true},
        {work.right - width, work.top, "at the top right", true},
        {middleX, work.top, "at the top in the middle", true},
        {middleX, work.bottom - height, "at the bottom in the middle", true},
        {middleX, middleY, "in the middle of the screen", false},
    };
    for (const auto& place : places) {
        // The game keeps its size. The wait makes sure the move is complete before help is opened.
        SetWindowPos(game.Window(), nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_TRUE(WaitUntil("the game to move", [&] {
            RECT now = game.WindowRect();
            return now.left == place.x && now.top == place.y;
        }));
        // Re-read after the move: this is the rectangle the viewer must not overlap.
        const RECT board = game.WindowRect();
        game.Command(CMD_HELP);
        HWND help = game.WaitForHelpViewer();
        ASSERT_TRUE(help) << place.where;
        // Checked at every place: the viewer must have no owner window.
        EXPECT_EQ(GetWindow(help, GW_OWNER), nullptr) << "the help viewer is owned";
        RECT viewer{};
        GetWindowRect(help, &viewer);
        RECT inside{};
        IntersectRect(&inside, &viewer, &work);
        // An intersection equal to the viewer's own rectangle means the viewer lies wholly inside
        // the work area.
        EXPECT_TRUE(EqualRect(&inside, &viewer)) << "the viewer leaves the screen with the game " << place.where;
        RECT covered{};
        if (place.room) {
            // IntersectRect reports no overlap for rectangles that only share an edge, so a viewer
            // placed flush against the game passes.
            EXPECT_FALSE(IntersectRect(&covered, &viewer, &board))
                << "the viewer covers the game " << place.where << ": " << viewer.left << "," << viewer.top << " to "
                << viewer.right << "," << viewer.bottom;
            EXPECT_GE(viewer.right - viewer.left, readableWidth) << place.where;
            EXPECT_GE(viewer.bottom - viewer.top, readableHeight) << place.where;
        }
        // WM_CLOSE is posted to close each viewer before the game moves to the next place.
        PostMessageA(help, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitUntil("the help viewer to close", [&] { return !IsWindow(help); }));
    }
}
