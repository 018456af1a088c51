// Start-up, the screen check, a missing dictionary file, the quit question and
// the settings written at exit.
#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "tests/ui/harness.h"

using namespace ui;

namespace {

// The whole text the quit question box must show, compared exactly rather than by prefix.
const char* const QuitQuestion = "Are you sure you want to quit playing?";

// Position of each key in the file text, to check the order of writing.
size_t KeyOffset(const std::string& text, const std::string& key) { return text.find(key + "="); }

}  // namespace

// The outer width of 668 and the client width of 662 differ by the 6 pixels of window frame. The
// test then checks the welcome board and the defaults the game writes for a fresh sandbox.
TEST(StartUp, ShowsTheWelcomePictureAndWritesTheDefaults) {
    Sandbox sandbox;
    Game game(sandbox);
    ASSERT_TRUE(game.Start());

    EXPECT_EQ(game.Title(), "Tarnwick");
    EXPECT_EQ(game.StatusText(), "Welcome to Tarnwick");
    RECT rect = game.WindowRect();
    EXPECT_EQ(rect.right - rect.left, 668);
    RECT client{};
    GetClientRect(game.Window(), &client);
    EXPECT_EQ(client.right, 662);

    // TARNWICK between the caps, no cursor, 120 dark squares, clocks at 00:00.
    ASSERT_TRUE(game.WaitForPicture("TARNWICK in the entry line",
                                    [&](const Picture& p) { return game.EntryText(p, 8) == "TARNWICK"; },
                                    [&](const Picture& p) { return game.EntryText(p, 8); }));
    // This capture is taken only after the wait above has seen the welcome word, so the cursor,
    // board and clock checks read a finished picture.
    Picture picture = game.SettledCapture();
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(game.CursorAt(picture, i, 8)) << "cursor on square " << i;
    // Eight rows of 15 columns make 120 squares. A square counts as dark only when it has no
    // letter ('.') and its colour band is Empty, so 120 means every square of the board is blank.
    int dark = 0;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 15; ++column) {
            POINT at = BoardSquare(column, row);
            dark += game.BoardLetter(picture, column, row) == '.' && BandOfSquare(picture, at.x, at.y) == Band::Empty;
        }
    EXPECT_EQ(dark, 120) << game.BoardText(picture);
    // The false and true arguments read the two clocks in turn; both stand at 0 because no puzzle
    // has been dealt.
    EXPECT_EQ(game.ReadClock(picture, false), 0);
    EXPECT_EQ(game.ReadClock(picture, true), 0);

    // The defaults are written at once, in order, and an empty game log exists.
    ASSERT_TRUE(WaitUntil("the settings file", [&] { return sandbox.Setting("Puzzle", "Longest Word") != ""; },
                          [&] { return sandbox.Read("Tarnwick.ini"); }));
    // The file is read only after the wait has seen Longest Word, the last key written, so the
    // order check below sees every key.
    std::string settings = sandbox.Read("Tarnwick.ini");
    // Only the leading "1.1" of the version is compared; anything after it is accepted.
    EXPECT_EQ(sandbox.Setting("Tarnwick", "Version").substr(0, 3), "1.1");
    EXPECT_EQ(sandbox.Setting("Options", "Sound"), "1");
    EXPECT_EQ(sandbox.Setting("Options", "Dictionary"), "1");
    EXPECT_EQ(sandbox.Setting("Options", "Quit"), "1");
    EXPECT_EQ(sandbox.Setting("Puzzle", "Size"), "5");
    EXPECT_EQ(sandbox.Setting("Puzzle", "Shortest Word"), "5");
    EXPECT_EQ(sandbox.Setting("Puzzle", "Longest Word"), "6");
    // KeyOffset looks for key followed by '=', and each key must come before the next one in this
    // list. A missing key gives npos, the largest size_t, so it fails the pair where it is the
    // earlier key.
    const char* order[] = {"Version", "Sound", "Dictionary", "Quit", "Size", "Shortest Word", "Longest Word"};
    for (int i = 1; i < 7; ++i)
        EXPECT_LT(KeyOffset(settings, order[i - 1]), KeyOffset(settings, order[i])) << settings;
    // The log exists from start-up but stays empty because no puzzle has been played.
    EXPECT_TRUE(sandbox.Exists("twgamelog.txt"));
    EXPECT_EQ(sandbox.Read("twgamelog.txt"), "");
}

TEST(StartUp, DoesNotStartAPuzzleOrTakeTypingBeforeNewPuzzle) {
    Sandbox sandbox;
    // Judging by the values read back at exit elsewhere in this file, the arguments are Sound,
    // Dictionary, Quit, Size, Shortest Word and Longest Word, so here the dictionary check is on.
    sandbox.WriteSettings(0, 1, 0, 3, 4, 5);
    Game game(sandbox);
    ASSERT_TRUE(game.Start());
    game.Type("abc");
    game.Key(VK_DOWN);
    Sleep(1500);  // long enough for a clock tick, if one were running
    Picture picture = game.SettledCapture();
    // The typed "abc" and the arrow key leave the welcome word in the entry line, and the clock
    // has not moved.
    EXPECT_EQ(game.EntryText(picture, 8), "TARNWICK");
    EXPECT_EQ(game.ReadClock(picture, false), 0);
    // Backspace still blanks the first square of the welcome word.
    game.Key(VK_BACK);
    // EntryText shows a blank square as '@', so "@ARNWICK" means Backspace cleared only the first
    // square.
    ASSERT_TRUE(game.WaitForPicture("the first square blanked",
                                    [&](const Picture& p) { return game.EntryText(p, 8) == "@ARNWICK"; },
                                    [&](const Picture& p) { return game.EntryText(p, 8); }));
    // Even after Backspace, no cursor is drawn on square 0, because no puzzle is running.
    EXPECT_FALSE(game.CursorAt(game.SettledCapture(), 0, 8));
}

TEST(NarrowScreen, ShowsTheScreenMessageAndEndsLeavingTheSettingsAlone) {
    // The precondition is asserted, so on a screen 800 pixels or wider the test fails instead of
    // passing without checking anything.
    ASSERT_LT(GetSystemMetrics(SM_CXSCREEN), 800) << "this test needs a screen narrower than 800 pixels";
    Sandbox sandbox;
    sandbox.WriteSettings(0, 0, 1, 4, 3, 5);
    // The exact text of the file is kept so it can be compared after exit. The settings must come
    // back unchanged, and no game log may be created.
    std::string before = sandbox.Read("Tarnwick.ini");
    Game game(sandbox);
    ASSERT_TRUE(game.Launch());
    HWND box = game.WaitForDialog("Tarnwick");
    ASSERT_TRUE(box);
    EXPECT_EQ(MessageBoxText(box), "Sorry, Tarnwick requires an 800x600 screen or higher.");
    EXPECT_TRUE(GetDlgItem(box, IDOK));
    ClickButton(box, IDOK);
    ASSERT_TRUE(game.WaitForExit());
    EXPECT_EQ(sandbox.Read("Tarnwick.ini"), before);
    EXPECT_FALSE(sandbox.Exists("twgamelog.txt"));
}

TEST(StartUp, MissingDictionaryFileIsReportedOnceAndEndsWritingTheSettingsBack) {
    Sandbox sandbox;
    // With both dictionary files gone, start-up must stop with the missing-files message.
    sandbox.Remove("dic5.dat");
    sandbox.Remove("dic7.dat");
    sandbox.WriteSettings(0, 0, 1, 4, 3, 5);
    Game game(sandbox);
    ASSERT_TRUE(game.Launch());
    HWND box = game.WaitForDialog("Tarnwick");
    ASSERT_TRUE(box);
    std::string text = MessageBoxText(box);
    const std::string start =
        "PROGRAM CANNOT PROCEED.\n\nSome files appear to be missing.\nPlease download a new copy of "
        "Tarnwick\nfrom: ";
    // Only the fixed start of the message is compared. The download address after "from: " is only
    // required to be non-empty.
    EXPECT_EQ(text.substr(0, start.size()), start) << text;
    EXPECT_GT(text.size(), start.size()) << "the download address is missing";
    ClickButton(box, IDOK);
    // A second report would keep the program from ending.
    ASSERT_TRUE(game.WaitForExit());
    // The Size, Shortest Word and Sound values written before launch are found again. A Window
    // Position key has been added, so the settings were written at this exit even though no puzzle
    // was ever dealt.
    EXPECT_EQ(sandbox.Setting("Puzzle", "Size"), "4");
    EXPECT_EQ(sandbox.Setting("Puzzle", "Shortest Word"), "3");
    EXPECT_EQ(sandbox.Setting("Options", "Sound"), "0");
    EXPECT_NE(sandbox.Setting("Window", "Position"), "") << sandbox.Read("Tarnwick.ini");
}

TEST(QuitQuestion, NoKeepsPlayingWithTheClocksStoppedMeanwhileAndYesEnds) {
    Sandbox sandbox;
    sandbox.WriteSettings(0, 1, 1, 3, 4, 5);
    Game game(sandbox);
    ASSERT_TRUE(game.Start());
    // F1 is posted and the game clock is awaited at 1, so a puzzle is running when Close opens the
    // question.
    game.PostKey(VK_F1);
    ASSERT_TRUE(game.WaitForGameClock(1));

    game.Close();
    HWND box = game.WaitForDialog("Tarnwick");
    ASSERT_TRUE(box);
    EXPECT_EQ(MessageBoxText(box), QuitQuestion);
    EXPECT_TRUE(GetDlgItem(box, IDYES));
    EXPECT_TRUE(GetDlgItem(box, IDNO));
    // This is the clock value while the box is up. After 2.5 seconds, more than two clock ticks,
    // it must be unchanged.
    int open = game.ReadClock(game.SettledCapture(), false);
    ASSERT_GE(open, 1);
    Sleep(2500);
    EXPECT_EQ(game.ReadClock(game.SettledCapture(), false), open) << "the clock ran while the question was open";
    ClickButton(box, IDNO);
    ASSERT_TRUE(game.WaitForNoDialog());
    EXPECT_TRUE(game.Running());
    // The clock goes on from where it stood.
    ASSERT_TRUE(game.WaitForPicture("the clock to go on", [&](const Picture& p) {
        return game.ReadClock(p, false) == open + 1;
    }, [&](const Picture& p) { return std::to_string(game.ReadClock(p, false)); }, 5000));

    // The rectangle is read before the second Close, because the window is gone once Yes is
    // clicked.
    RECT rect = game.WindowRect();
    game.Close();
    box = game.WaitForDialog("Tarnwick");
    ASSERT_TRUE(box);
    ClickButton(box, IDYES);
    ASSERT_TRUE(game.WaitForExit());
    char expected[64];
    // The saved position is written top, right, bottom, left, not in RECT's own left, top, right,
    // bottom order.
    std::snprintf(expected, sizeof expected, "%ld,%ld,%ld,%ld", rect.top, rect.right, rect.bottom, rect.left);
    EXPECT_EQ(sandbox.Setting("Window", "Position"), expected);
}

TEST(WindowPosition, IsRestoredAtStartAndSavedAtExitWithoutAQuestionWhenAskToQuitIsOff) {
    Sandbox sandbox;
    // The position string puts top 100 first and left 50 last. The right and bottom values of 5000
    // do not set the size, since the width still comes out at 668.
    sandbox.WriteSettings(0, 0, 0, 6, 6, 8, "100,5000,5000,50");
    Game game(sandbox);
    ASSERT_TRUE(game.Start());
    RECT rect = game.WindowRect();
    EXPECT_EQ(rect.left, 50);
    EXPECT_EQ(rect.top, 100);
    EXPECT_EQ(rect.right - rect.left, 668);
    // The height is read from the window rather than assumed, and it builds the expected bottom
    // edge below.
    int height = rect.bottom - rect.top;

    // Moved by the player, then closed: no question, and the new corner is kept.
    SetWindowPos(game.Window(), nullptr, 120, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Close is sent only once the move is seen, so the position saved at exit is the new corner.
    ASSERT_TRUE(WaitUntil("the window to move", [&] { return game.WindowRect().left == 120; }));
    game.Close();
    ASSERT_TRUE(game.WaitForExit());
    char expected[64];
    // Left 120 and top 80, with width 668, give "80,788,80+height,120" in the saved order of top,
    // right, bottom, left.
    std::snprintf(expected, sizeof expected, "%d,%d,%d,%d", 80, 120 + 668, 80 + height, 120);
    EXPECT_EQ(sandbox.Setting("Window", "Position"), expected);
    // The options are written back as they were read.
    EXPECT_EQ(sandbox.Setting("Options", "Sound"), "0");
    EXPECT_EQ(sandbox.Setting("Options", "Dictionary"), "0");
    EXPECT_EQ(sandbox.Setting("Options", "Quit"), "0");
    EXPECT_EQ(sandbox.Setting("Puzzle", "Size"), "6");
    EXPECT_EQ(sandbox.Setting("Puzzle", "Shortest Word"), "6");
    EXPECT_EQ(sandbox.Setting("Puzzle", "Longest Word"), "8");

    // A second game on the same sandbox starts from the position this run saved.
    Game again(sandbox);
    ASSERT_TRUE(again.Start());
    EXPECT_EQ(again.WindowRect().left, 120);
    EXPECT_EQ(again.WindowRect().top, 80);
}

// Players keep games under their own names: a folder named with Cyrillic and
// Japanese letters ("Игры ゲーム"), which no single-byte code page holds.
TEST(StartUp, RunsFromAFolderNamedInAnyAlphabet) {
    Sandbox sandbox("\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B \xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0");
    // The dictionary check is on, so the guess below is accepted only if the dictionary loads from
    // this folder.
    sandbox.WriteSettings(0, 1, 0, 3, 4, 5);
    Game game(sandbox);
    ASSERT_TRUE(game.Start());
    // Joins the text of every open dialog, each one quoted; an empty string means no message box
    // is up.
    auto boxes = [&] {
        std::string texts;
        for (HWND box : game.Dialogs()) texts += " \"" + MessageBoxText(box) + "\"";
        return texts;
    };
    ASSERT_TRUE(WaitUntil("the game log to be created, or a message",
                          [&] { return sandbox.Exists("twgamelog.txt") || boxes() != ""; }));
    // The wait above ends on either the log or a message, so a non-empty list here means start-up
    // complained.
    ASSERT_EQ(boxes(), "") << "a message at start-up";

    // The dictionary was found: a guess is checked and taken.
    game.PostKey(VK_F1);
    // If the clock never starts, the failure report includes the text of any open boxes.
    ASSERT_TRUE(game.WaitForGameClock(1, [&](const Picture&) { return "message boxes:" + boxes(); }));
    game.Type("dune");
    game.Char('\r');
    // The accepted guess is read from row 0, columns 7 to 10.
    EXPECT_TRUE(game.WaitForPicture("row 0 to read DUNE", [&](const Picture& p) {
        std::string row;
        for (int j = 0; j < 4; ++j) row += game.BoardLetter(p, 7 + j, 0);
        return row == "DUNE";
    }));
    // The title stays plain, because a refused word would have put a complaint after the game's
    // name.
    EXPECT_EQ(game.Title(), "Tarnwick");
    EXPECT_EQ(boxes(), "");

    // The help viewer finds its file there too.
    game.Command(CMD_HELP);
    HWND help = game.WaitForHelpViewer();
    ASSERT_TRUE(help);
    // The help text is read from the viewer's first child window and must begin with its heading,
    // which shows the help file was found in the same folder.
    HWND text = GetWindow(help, GW_CHILD);
    EXPECT_TRUE(WaitUntil("the help's contents", [&] { return WindowText(text).find("Tarnwick Help") == 0; },
                          [&] { return WindowText(text).substr(0, 120); }));

    // The settings are saved there at exit.
    game.Close();
    ASSERT_TRUE(game.WaitForExit());
    EXPECT_EQ(sandbox.Setting("Puzzle", "Size"), "3");
    EXPECT_NE(sandbox.Setting("Window", "Position"), "") << sandbox.Read("Tarnwick.ini");
}
