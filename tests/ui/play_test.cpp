// Playing a puzzle through the real program: the board of a new puzzle, typing,
// guesses and their marks, the key column, pause, solve, the end of a puzzle, the
// clocks and the status-bar help.
#include <gtest/gtest.h>

#include <ctime>
#include <regex>

#include "core/texts.h"
#include "tests/ui/harness.h"

using namespace Layout;
using namespace ui;

namespace {

const std::string Paused = "Tarnwick" + std::string(57, ' ') + "Game Paused";

std::string Refused(const std::string& shown) {
    return "Tarnwick" + std::string(38, ' ') + "Sorry, " + shown + " is not in my dictionary.";
}

struct Row {
    const char* word;
    int keyPosition;
};

// Size 3, range 4 to 5: DUNE, FARE, TOWEL; key word DEW.
const Row Dew[] = {{"DUNE", 0}, {"FARE", 3}, {"TOWEL", 2}};
// Size 6, range 6 to 8; key word THEORY.
const Row Theory[] = {{"WALNUT", 5},   {"SHOCKING", 1}, {"BARLEY", 4},
                      {"COMMUNE", 1},  {"IMPURITY", 4}, {"PURELY", 5}};

const int KeyColumn = 7;

int FirstColumn(const Row& row) { return KeyColumn - row.keyPosition; }

// The board row as it reads from FirstColumn for the word's length.
std::string RowLetters(const Game& game, const Picture& picture, const Row& row, int r) {
    std::string text;
    int n = int(std::string(row.word).size());
    for (int j = 0; j < n; ++j) text += game.BoardLetter(picture, FirstColumn(row) + j, r);
    return text;
}

std::string RowBands(const Picture& picture, const Row& row, int r) {
    std::string text;
    int n = int(std::string(row.word).size());
    for (int j = 0; j < n; ++j) {
        POINT at = BoardSquare(FirstColumn(row) + j, r);
        text += BandName(BandOfSquare(picture, at.x, at.y))[0];
    }
    return text;
}

// Starts the program with these settings and a first puzzle.
class Play : public testing::Test {
protected:
    void Begin(int dictionary, int size, int shortest, int longest) {
        sandbox.WriteSettings(0, dictionary, 0, size, shortest, longest);
        ASSERT_TRUE(game.Start());
        game.PostKey(VK_F1);
        ASSERT_TRUE(game.WaitForPicture("the new puzzle's first row", [&](const Picture& p) {
            return game.BoardLetter(p, KeyColumn, 0) == '@' && game.CursorAt(p, 0, length0);
        }));
    }
    // Types a guess into the selected row and submits it.
    void Guess(const std::string& letters) {
        game.Type(letters);
        game.Char('\r');
    }
    bool WaitForRow(const Row& row, int r, const std::string& letters, const std::string& bands) {
        return game.WaitForPicture(
            "row " + std::to_string(r) + " to read " + letters + " in bands " + bands,
            [&](const Picture& p) { return RowLetters(game, p, row, r) == letters && RowBands(p, row, r) == bands; },
            [&](const Picture& p) { return RowLetters(game, p, row, r) + " " + RowBands(p, row, r); });
    }
    Sandbox sandbox;
    Game game{sandbox};
    int length0 = 4;
};

}  // namespace

TEST_F(Play, NewPuzzleDrawsEachWordOnItsSpanWithTheKeyColumnBlue) {
    length0 = 6;
    Begin(1, 6, 6, 8);
    EXPECT_EQ(game.Title(), "Tarnwick");
    Picture picture = game.SettledCapture();
    for (int r = 0; r < 8; ++r)
        for (int column = 0; column < 15; ++column) {
            POINT at = BoardSquare(column, r);
            bool inWord = r < 6 && column >= FirstColumn(Theory[r]) &&
                          column < FirstColumn(Theory[r]) + int(std::string(Theory[r].word).size());
            Band expected = !inWord ? Band::Empty : column == KeyColumn ? Band::Blue : Band::Yellow;
            EXPECT_EQ(game.BoardLetter(picture, column, r), inWord ? '@' : '.') << "row " << r << " column " << column;
            EXPECT_EQ(BandOfSquare(picture, at.x, at.y), expected) << "row " << r << " column " << column;
        }
    // A blank entry line of six squares, the cursor on the first.
    EXPECT_EQ(game.EntryText(picture, 6), "@@@@@@");
    EXPECT_TRUE(game.CursorAt(picture, 0, 6));
    // Row 0's clues: a dash above, one letter in common below, no duplicates.
    EXPECT_EQ(game.MarkerFrame(picture, ClueMarkerX, AboveClueMarkerY), 10);
    EXPECT_EQ(game.MarkerFrame(picture, ClueMarkerX, BelowClueMarkerY), 2);
    EXPECT_EQ(game.MarkerFrame(picture, RowMarkerLeftX, RowMarkerY(0)), 1);
    EXPECT_EQ(game.MarkerFrame(picture, RowMarkerRightX, RowMarkerY(0)), 1);
    EXPECT_EQ(game.MarkerFrame(picture, RowMarkerLeftX, RowMarkerY(1)), 0);
    // COMMUNE: 1 in common above, 2 below, 2 duplicate letters; row 0's markers clear.
    for (int i = 0; i < 3; ++i) game.Key(VK_DOWN);
    ASSERT_TRUE(game.WaitForPicture("row 3's clues", [&](const Picture& p) {
        return game.MarkerFrame(p, RowMarkerLeftX, RowMarkerY(3)) == 3 &&
               game.MarkerFrame(p, RowMarkerRightX, RowMarkerY(3)) == 3 &&
               game.MarkerFrame(p, ClueMarkerX, AboveClueMarkerY) == 2 &&
               game.MarkerFrame(p, ClueMarkerX, BelowClueMarkerY) == 3 &&
               game.MarkerFrame(p, RowMarkerLeftX, RowMarkerY(0)) == 0;
    }, [&](const Picture& p) {
        return std::to_string(game.MarkerFrame(p, RowMarkerLeftX, RowMarkerY(3))) + " " +
               std::to_string(game.MarkerFrame(p, ClueMarkerX, AboveClueMarkerY)) + " " +
               std::to_string(game.MarkerFrame(p, ClueMarkerX, BelowClueMarkerY)) + " " +
               std::to_string(game.MarkerFrame(p, RowMarkerLeftX, RowMarkerY(0)));
    }));
    EXPECT_EQ(game.EntryText(game.SettledCapture(), 7), "@@@@@@@");
}

TEST_F(Play, TypingBackspaceAndTheCursorKeys) {
    Begin(1, 3, 4, 5);
    struct Step {
        const char* keys;  // letters typed, or one of the named keys below
        int key;
        const char* entry;
        int cursor;
    };
    const Step steps[] = {
        {"du", 0, "DU@@", 2},
        {"NEX", 0, "DUNX", 3},      // the cursor stays on the last square; X replaces E
        {"", VK_BACK, "DUN@", 2},   // blanks the square under the cursor, then moves left
        {" ", 0, "DU@@", 3},        // Space blanks like a letter and moves on
        {"7-!", 0, "DU@@", 3},      // digits and punctuation change nothing
        {"", VK_HOME, "DU@@", 0},
        {"", VK_LEFT, "DU@@", 0},
        {"", VK_END, "DU@@", 3},
        {"", VK_RIGHT, "DU@@", 3},
        {"", VK_LEFT, "DU@@", 2},
        {"", VK_HOME, "DU@@", 0},
        {"", VK_BACK, "@U@@", 0},   // on the first square: blanked, the cursor stays
        {"e", 0, "EU@@", 1},
    };
    for (const Step& step : steps) {
        if (step.key) game.Key(step.key);
        else game.Type(step.keys);
        std::string what = std::string("after ") + (step.key ? "key " + std::to_string(step.key) : step.keys);
        ASSERT_TRUE(game.WaitForPicture(what, [&](const Picture& p) {
            return game.EntryText(p, 4) == step.entry && game.CursorAt(p, step.cursor, 4);
        }, [&](const Picture& p) {
            std::string cursor;
            for (int i = 0; i < 4; ++i) cursor += game.CursorAt(p, i, 4) ? char('0' + i) : '-';
            return game.EntryText(p, 4) + " cursor " + cursor;
        }));
    }
    // Typed letters that were not submitted are lost when the row changes.
    game.Key(VK_DOWN);
    game.Key(VK_UP);
    ASSERT_TRUE(game.WaitForPicture("row 0 again, blank", [&](const Picture& p) {
        return game.EntryText(p, 4) == "@@@@" && game.CursorAt(p, 0, 4);
    }, [&](const Picture& p) { return game.EntryText(p, 4); }));
}

TEST_F(Play, RefusedAndAcceptedGuesses) {
    Begin(1, 3, 4, 5);
    // A guess with a blank: refused in the title, the blank shown as a space.
    Guess("pa t");
    ASSERT_TRUE(game.WaitForTitle(Refused("PA T")));
    Picture picture = game.SettledCapture();
    EXPECT_EQ(game.EntryText(picture, 4), "PA@T");
    EXPECT_TRUE(game.CursorAt(picture, 0, 4));
    EXPECT_EQ(RowLetters(game, picture, Dew[0], 0), "@@@@");
    // A word that is not in the dictionary.
    game.Type("qzxv");
    game.Char('\r');
    ASSERT_TRUE(game.WaitForTitle(Refused("QZXV")));

    // NUDE against DUNE: U and E in place, N and D elsewhere; N stands in the key
    // column, which shows no mark. The title is cleared.
    Guess("nude");
    ASSERT_TRUE(game.WaitForTitle("Tarnwick"));
    ASSERT_TRUE(WaitForRow(Dew[0], 0, "NUDE", "bgrg"));
    picture = game.SettledCapture();
    EXPECT_EQ(game.EntryText(picture, 4), "NUDE");
    EXPECT_TRUE(game.CursorAt(picture, 0, 4));
    // The other rows are untouched.
    EXPECT_EQ(RowLetters(game, picture, Dew[1], 1), "@@@@");
    EXPECT_EQ(RowBands(picture, Dew[1], 1), "yyyb");

    // A row accepted once keeps its letters when the player comes back to it.
    game.Key(VK_DOWN);
    Guess("area");  // FARE: A, R, E elsewhere... the key square E shows no mark
    ASSERT_TRUE(WaitForRow(Dew[1], 1, "AREA", "rrrb"));
    game.Key(VK_UP);
    ASSERT_TRUE(game.WaitForPicture("row 0's accepted letters in the entry line",
                                    [&](const Picture& p) { return game.EntryText(p, 4) == "NUDE"; },
                                    [&](const Picture& p) { return game.EntryText(p, 4); }));
}

TEST_F(Play, KeyColumnTurnsGreenWhenItSpellsTheKeyWordAndBlueAgainWhenItDoesNot) {
    Begin(0, 3, 4, 5);  // dictionary check off: any letters are accepted
    Guess("dxxx");
    ASSERT_TRUE(WaitForRow(Dew[0], 0, "DXXX", "byyy"));
    game.Key(VK_DOWN);
    Guess("xxxe");
    ASSERT_TRUE(WaitForRow(Dew[1], 1, "XXXE", "yyyb"));
    game.Key(VK_DOWN);
    Guess("xxwxx");
    // D, E, W: the whole key column turns green, and nothing else changes.
    ASSERT_TRUE(WaitForRow(Dew[2], 2, "XXWXX", "yygyy"));
    Picture picture = game.SettledCapture();
    EXPECT_EQ(RowBands(picture, Dew[0], 0), "gyyy");
    EXPECT_EQ(RowBands(picture, Dew[1], 1), "yyyg");
    EXPECT_EQ(game.Title(), "Tarnwick");

    // Changing one of its letters turns it back; putting it back, green again.
    game.Key(VK_UP);
    Guess("xxxa");
    ASSERT_TRUE(WaitForRow(Dew[1], 1, "XXXA", "yyyb"));  // the A, elsewhere, is in the key column
    picture = game.SettledCapture();
    EXPECT_EQ(RowBands(picture, Dew[0], 0), "byyy");
    EXPECT_EQ(RowBands(picture, Dew[2], 2), "yybyy");
    Guess("xxxe");
    ASSERT_TRUE(WaitForRow(Dew[1], 1, "XXXE", "yyyg"));
}

TEST_F(Play, PauseHidesTheBoardAndStopsTheClocksAndResumeBringsThemBack) {
    Begin(1, 3, 4, 5);
    Guess("nude");
    ASSERT_TRUE(WaitForRow(Dew[0], 0, "NUDE", "bgrg"));
    game.Type("du");
    ASSERT_TRUE(game.WaitForGameClock(1));

    game.PostKey(VK_F2);
    ASSERT_TRUE(game.WaitForTitle(Paused));
    ASSERT_TRUE(game.WaitForPicture("the hidden board", [&](const Picture& p) {
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 15; ++c)
                if (game.BoardLetter(p, c, r) != '.') return false;
        return game.EntryText(p, 4) == "....";
    }, [&](const Picture& p) { return game.BoardText(p) + "entry " + game.EntryText(p, 4); }));
    Picture picture = game.SettledCapture();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(game.CursorAt(picture, i, 4));
    int stopped = game.ReadClock(picture, false);
    EXPECT_GE(stopped, 1);
    // The clue markers stay in view.
    EXPECT_EQ(game.MarkerFrame(picture, ClueMarkerX, AboveClueMarkerY), 10);

    // While paused: no typing, no key, no New puzzle, no Solve; the clock stands.
    game.Type("zz");
    game.Key(VK_DOWN);
    game.PostKey(VK_F1);
    game.PostKey(VK_F4);
    Sleep(2000);
    picture = game.SettledCapture();
    EXPECT_EQ(game.Title(), Paused);
    EXPECT_EQ(game.ReadClock(picture, false), stopped);
    EXPECT_EQ(game.BoardLetter(picture, KeyColumn, 0), '.');

    // A repaint keeps everything hidden.
    RedrawWindow(game.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Sleep(300);
    EXPECT_EQ(game.BoardLetter(game.SettledCapture(), KeyColumn, 0), '.');

    game.PostKey(VK_F2);
    ASSERT_TRUE(game.WaitForTitle("Tarnwick"));
    int resumed = game.ReadClock(game.SettledCapture(), false);
    EXPECT_TRUE(resumed == stopped || resumed == stopped + 1) << stopped << " then " << resumed;
    ASSERT_TRUE(game.WaitForPicture("the board and entry back", [&](const Picture& p) {
        return RowLetters(game, p, Dew[0], 0) == "NUDE" && game.EntryText(p, 4) == "DUDE" && game.CursorAt(p, 2, 4);
    }, [&](const Picture& p) { return RowLetters(game, p, Dew[0], 0) + " entry " + game.EntryText(p, 4); }));
    ASSERT_TRUE(game.WaitForPicture("the clock to go on", [&](const Picture& p) {
        return game.ReadClock(p, false) == stopped + 2;
    }, [&](const Picture& p) { return std::to_string(game.ReadClock(p, false)); }, 5000));
}

TEST_F(Play, SolvePuzzleRevealsTheWordsStopsTheClocksAndLogsNothing) {
    Begin(1, 3, 4, 5);
    Guess("nude");
    ASSERT_TRUE(WaitForRow(Dew[0], 0, "NUDE", "bgrg"));
    game.PostKey(VK_F4);
    // The solution; the player's right-place letters stay green, the rest yellow.
    ASSERT_TRUE(WaitForRow(Dew[0], 0, "DUNE", "bgyg"));
    ASSERT_TRUE(WaitForRow(Dew[1], 1, "FARE", "yyyb"));
    ASSERT_TRUE(WaitForRow(Dew[2], 2, "TOWEL", "yybyy"));
    EXPECT_EQ(game.EntryText(game.SettledCapture(), 4), "DUNE");
    int stopped = game.ReadClock(game.SettledCapture(), false);
    Sleep(2000);
    Picture picture = game.SettledCapture();
    EXPECT_EQ(game.ReadClock(picture, false), stopped);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(game.CursorAt(picture, i, 4));
    EXPECT_EQ(game.Title(), "Tarnwick");
    EXPECT_EQ(sandbox.Read("twgamelog.txt"), "");

    // Typing is refused now, but the rows can be browsed; Pause does nothing.
    game.Type("xx");
    game.Key(VK_DOWN);
    ASSERT_TRUE(game.WaitForPicture("row 1's revealed word in the entry line",
                                    [&](const Picture& p) { return game.EntryText(p, 4) == "FARE"; },
                                    [&](const Picture& p) { return game.EntryText(p, 4); }));
    game.PostKey(VK_F2);
    Sleep(1000);
    EXPECT_EQ(game.Title(), "Tarnwick");

    // New puzzle starts the same puzzle afresh.
    game.PostKey(VK_F1);
    ASSERT_TRUE(WaitForRow(Dew[0], 0, "@@@@", "byyy"));
    ASSERT_TRUE(game.WaitForPicture("the clocks back at 00:00 and running", [&](const Picture& p) {
        return game.ReadClock(p, false) == 1;
    }, [&](const Picture& p) { return std::to_string(game.ReadClock(p, false)); }, 5000));
}

TEST_F(Play, FinishingAPuzzleWritesOneLogLineAndTurnsTheBoardGreen) {
    sandbox.Write("twgamelog.txt", "01/02/03 0:01:00 RIM ore spin map\r\n");
    Begin(1, 3, 4, 5);
    Guess("dune");
    game.Key(VK_DOWN);
    Guess("fare");
    game.Key(VK_DOWN);
    Guess("towel");
    ASSERT_TRUE(WaitForRow(Dew[2], 2, "TOWEL", "ggggg"));
    ASSERT_TRUE(WaitForRow(Dew[0], 0, "DUNE", "gggg"));
    ASSERT_TRUE(WaitForRow(Dew[1], 1, "FARE", "gggg"));

    Picture picture = game.SettledCapture();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(game.CursorAt(picture, i, 5));
    int stopped = game.ReadClock(picture, false);
    ASSERT_GE(stopped, 0);

    ASSERT_TRUE(WaitUntil("the log line", [&] { return Lines(sandbox.Read("twgamelog.txt")).size() == 2; },
                          [&] { return sandbox.Read("twgamelog.txt"); }));
    std::string log = sandbox.Read("twgamelog.txt");
    std::vector<std::string> lines = Lines(log);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[0], match,
                                 std::regex(R"((\d\d)/(\d\d)/(\d\d) (\d+):(\d\d):(\d\d) DEW dune fare towel)")))
        << lines[0];
    std::time_t now = std::time(nullptr);
    std::tm* local = std::localtime(&now);
    EXPECT_EQ(std::stoi(match[1]), local->tm_mon + 1);
    EXPECT_EQ(std::stoi(match[2]), local->tm_mday);
    EXPECT_EQ(std::stoi(match[3]), local->tm_year % 100);
    int seconds = std::stoi(match[4]) * 3600 + std::stoi(match[5]) * 60 + std::stoi(match[6]);
    EXPECT_EQ(seconds, stopped) << "the log's time and the stopped game clock";
    EXPECT_EQ(lines[1], "01/02/03 0:01:00 RIM ore spin map");
    EXPECT_EQ(log.substr(lines[0].size(), 2), "\r\n");

    // The clocks stand; no key brings the game back.
    Sleep(1500);
    EXPECT_EQ(game.ReadClock(game.SettledCapture(), false), stopped);
    game.PostKey(VK_F2);
    game.PostKey(VK_F4);
    Sleep(1000);
    EXPECT_EQ(game.Title(), "Tarnwick");
    EXPECT_EQ(Lines(sandbox.Read("twgamelog.txt")).size(), 2u);
}

TEST_F(Play, ClocksTickAndEachRowKeepsItsOwnWordClock) {
    Begin(1, 3, 4, 5);
    ASSERT_TRUE(game.WaitForPicture("both clocks at 00:02", [&](const Picture& p) {
        return game.ReadClock(p, false) == 2 && game.ReadClock(p, true) == 2;
    }, [&](const Picture& p) {
        return std::to_string(game.ReadClock(p, false)) + " " + std::to_string(game.ReadClock(p, true));
    }));
    game.Key(VK_DOWN);
    // Row 1's word clock starts from 0 while the game clock runs on.
    int rowZero = -1;
    ASSERT_TRUE(game.WaitForPicture("row 1's word clock at 00:02", [&](const Picture& p) {
        int g = game.ReadClock(p, false), w = game.ReadClock(p, true);
        rowZero = g - w;
        return w == 2 && g >= 4;
    }, [&](const Picture& p) {
        return std::to_string(game.ReadClock(p, false)) + " " + std::to_string(game.ReadClock(p, true));
    }));
    // Back on row 0, its word clock goes on from where it stopped.
    game.Key(VK_UP);
    ASSERT_TRUE(game.WaitForPicture("row 0's own count", [&](const Picture& p) {
        int w = game.ReadClock(p, true);
        return w == rowZero || w == rowZero + 1;
    }, [&](const Picture& p) {
        return std::to_string(game.ReadClock(p, false)) + " " + std::to_string(game.ReadClock(p, true)) +
               " expected word " + std::to_string(rowZero);
    }));
}

TEST_F(Play, HoverTextsFollowThePointerAndTheRowWithoutAMouseMove) {
    length0 = 6;
    Begin(1, 3, 6, 8);  // THRONE (6), FIXATION (8), WEEKDAY (7)
    const char* board = Texts::HoverBoard;
    const char* entry = Texts::HoverEntryLine;
    const char* welcome = Texts::Welcome;
    const char* duplicates = Texts::HoverDuplicateLetters;
    const char* above = Texts::HoverAboveClue;
    const char* below = Texts::HoverBelowClue;
    // The layout's areas; the entry line's of six squares.
    const Bounds b = BoardHoverArea, g = GameClockHoverArea, w = WordClockHoverArea;
    const Bounds a = AboveClueHoverArea, u = BelowClueHoverArea;
    const Bounds l = LeftMarkersHoverArea, r = RightMarkersHoverArea, e = EntryHoverArea(6);
    const struct {
        int x, y;
        const char* text;
    } points[] = {
        {b.left, b.top, board},  {b.right - 1, 200, board}, {b.right - 1, b.bottom - 1, board},
        {b.right, 200, welcome}, {300, b.bottom, welcome},  {60, 100, welcome},
        {g.left, g.top, Texts::HoverGameClock},  {g.right - 1, g.bottom - 1, Texts::HoverGameClock},
        {g.right, g.bottom - 1, welcome}, {w.left, w.top, Texts::HoverWordClock},
        {w.right - 1, w.bottom - 1, Texts::HoverWordClock}, {w.right, 60, welcome},
        {a.left, a.top, above},  {a.right - 1, a.bottom - 1, above}, {a.right, 100, welcome},
        {u.left, u.top, below},  {u.right - 1, u.bottom - 1, below}, {331, u.bottom, welcome},
        {l.left, l.top, duplicates}, {l.right - 1, l.bottom - 1, duplicates}, {l.right, 300, welcome},
        {r.left, r.top, duplicates}, {r.right - 1, r.bottom - 1, duplicates}, {r.right, 300, welcome},
        {l.right - 1, l.bottom, welcome},
        {e.left, e.top, entry},  {e.right - 1, e.bottom - 1, entry}, {e.right, 40, welcome},
        {e.left - 1, 40, welcome}, {331, e.bottom, welcome}, {331, e.top - 1, welcome},
    };
    for (const auto& point : points) {
        game.HoverAt(point.x, point.y);
        EXPECT_EQ(game.StatusText(), point.text) << "at " << point.x << ", " << point.y;
    }

    // Off the client area the last text stays.
    game.HoverAt(100, 300);
    ASSERT_EQ(game.StatusText(), board);
    RECT client{};
    GetClientRect(game.Window(), &client);
    game.HoverAt(300, client.bottom - 5);  // the status bar
    EXPECT_EQ(game.StatusText(), board);

    // At x 200 on the entry line's height: outside six squares, inside eight.
    game.HoverAt(200, 40);
    ASSERT_EQ(game.StatusText(), welcome);
    game.Key(VK_DOWN);
    EXPECT_TRUE(game.WaitForStatus(entry));
    game.Key(VK_UP);
    EXPECT_TRUE(game.WaitForStatus(welcome));
}
