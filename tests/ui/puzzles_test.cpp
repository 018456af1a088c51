// The puzzles beyond the table and the statistics, played through the real program:
// the commands as menu choices, the number that goes on after a restart, the
// statistics dialog's figures for a scripted series, a damaged statistics file, and
// one that another program holds open while the game saves it.
#include <gtest/gtest.h>

#include <string>

#include "resources/resource_ids.h"
#include "tests/ui/harness.h"

using namespace ui;

namespace {

// The statistics file's games, "|" between them: each game's options, puzzle and
// result (the date it ended, its time and guesses left out).
std::string GamesPlayed(const std::string& file) {
    std::string games;
    size_t at = file.find('\n');
    while (at != std::string::npos && at + 1 < file.size()) {
        const size_t end = file.find('\n', at + 1);
        std::string line = file.substr(at + 1, end - at - 1);
        std::string fields;
        size_t from = line.find(' ');  // after the date
        for (int field = 0; field < 5 && from != std::string::npos; ++field) {
            const size_t next = line.find(' ', from + 1);
            fields += line.substr(from, next == std::string::npos ? std::string::npos : next - from);
            from = next;
        }
        games += (games.empty() ? "" : "|") + fields.substr(fields.empty() ? 0 : 1);
        at = end;
    }
    return games;
}

std::string Today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char text[16];
    snprintf(text, sizeof text, "%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
    return text;
}

}  // namespace

TEST(MorePuzzles, DayAndNumberedPuzzlesAreRecordedAndTheNumberGoesOnAfterARestart) {
    Sandbox sandbox;
    sandbox.WriteSettings(0, 0, 0, 3, 4, 5);
    {
        Game game(sandbox);
        ASSERT_TRUE(game.Start());
        game.Command(CMD_ANOTHER_PUZZLE);
        ASSERT_TRUE(WaitUntil("number 1 kept", [&] { return sandbox.Setting("Numbers", "3 4-5") == "1"; },
                              [&] { return sandbox.Read("Tarnwick.ini"); }));
        game.PostKey(VK_F7);
        ASSERT_TRUE(WaitUntil("number 2 kept", [&] { return sandbox.Setting("Numbers", "3 4-5") == "2"; },
                              [&] { return sandbox.Read("Tarnwick.ini"); }));
        game.Command(CMD_PUZZLE_OF_THE_DAY);
        game.PostKey(VK_F6);
        game.Command(CMD_NEW_PUZZLE);
        ASSERT_TRUE(WaitUntil("four puzzles left", [&] {
            return GamesPlayed(sandbox.Read("twstats.txt")).find("day:" + Today() + " left|3 4 5 day") != std::string::npos;
        }, [&] { return sandbox.Read("twstats.txt"); }));
        game.Close();
        ASSERT_TRUE(game.WaitForExit());
    }
    EXPECT_EQ(GamesPlayed(sandbox.Read("twstats.txt")),
              "3 4 5 number:1 left|3 4 5 number:2 left|3 4 5 day:" + Today() + " left|3 4 5 day:" +
                  Today() + " left|3 4 5 table left")
        << "the table's puzzle left at exit";
    EXPECT_EQ(sandbox.Setting("Puzzle", "Size"), "3") << "the options kept beside the numbers";

    Game again(sandbox);
    ASSERT_TRUE(again.Start());
    again.PostKey(VK_F7);
    ASSERT_TRUE(WaitUntil("number 3 after the restart",
                          [&] { return sandbox.Setting("Numbers", "3 4-5") == "3"; },
                          [&] { return sandbox.Read("Tarnwick.ini"); }));
}

TEST(MorePuzzles, TheStatisticsDialogShowsTheFiguresOfAScriptedSeries) {
    Sandbox sandbox;
    sandbox.WriteSettings(0, 0, 0, 3, 4, 5);
    // By hand: 5 played, 4 solved; days 10, 11 and 12 solved in a row and then 1 March
    // (no streak today); times with 3 words of 4 to 5 letters 40, 65, 200: best 0:40,
    // median 1:05.
    sandbox.Write("twstats.txt",
                  "Tarnwick statistics 1\r\n"
                  "2026-01-10 3 4 5 day:2026-01-10 solved 200 3\r\n"
                  "2026-01-11 3 4 5 day:2026-01-11 solved 65 4\r\n"
                  "2026-01-12 4 4 5 day:2026-01-12 solved 90 4\r\n"
                  "2026-01-12 3 4 5 number:7 revealed 30 2\r\n"
                  "2026-03-01 3 4 5 number:8 solved 40 20\r\n");
    Game game(sandbox);
    ASSERT_TRUE(game.Start());
    game.PostKey(VK_F9);
    HWND dialog = game.WaitForDialog("Statistics");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(ControlText(dialog, IDC_STATISTICS_PLAYED_LABEL), "Games played:");
    EXPECT_EQ(ControlText(dialog, IDC_STATISTICS_PLAYED), "5");
    EXPECT_EQ(ControlText(dialog, IDC_STATISTICS_SOLVED), "4");
    EXPECT_EQ(ControlText(dialog, IDC_STATISTICS_CURRENT_STREAK), "0");
    EXPECT_EQ(ControlText(dialog, IDC_STATISTICS_LONGEST_STREAK), "3");
    EXPECT_EQ(ControlText(dialog, IDC_STATISTICS_TIMES_FOR), "Times for 3 words of 4 to 5 letters");
    EXPECT_EQ(ControlText(dialog, IDC_STATISTICS_BEST_TIME), "0:40");
    EXPECT_EQ(ControlText(dialog, IDC_STATISTICS_MEDIAN_TIME), "1:05");

    // The chart is drawn, in guesses per word, 15 bars from 1 to 8+ in half steps:
    // its tallest bar at one guess a word (3 for 3 words, 4 for 4), 4 for 3 words at
    // 1.5, and the 20 guesses for 3 words at 6.5, inside the chart and not in its
    // last bar.
    HWND chart = GetDlgItem(dialog, IDC_STATISTICS_CHART);
    ASSERT_TRUE(chart);
    RECT area{};
    GetWindowRect(chart, &area);
    const int slot = (area.right - area.left) / 15;
    const auto greenOver = [&](int bar) {
        HDC screen = GetDC(nullptr);
        const int x = area.left + bar * slot + slot / 2;
        bool green = false;
        for (int y = area.top; y < area.bottom && !green; ++y) {
            const COLORREF c = GetPixel(screen, x, y);
            green = GetGValue(c) > 110 && GetRValue(c) < 80 && GetBValue(c) < 120;
        }
        ReleaseDC(nullptr, screen);
        return green;
    };
    ASSERT_TRUE(WaitUntil("a green bar over 1 guess a word", [&] { return greenOver(0); }));
    EXPECT_TRUE(greenOver(11)) << "6.5 guesses a word";
    EXPECT_TRUE(greenOver(1)) << "1.5 guesses a word";
    EXPECT_FALSE(greenOver(2)) << "2 guesses a word";
    EXPECT_FALSE(greenOver(14)) << "8 or more guesses a word";
    ClickButton(dialog, IDOK);
    EXPECT_TRUE(game.WaitForNoDialog());
}

// One attempt a day: F6 after the day's puzzle was given up shows its solution and
// its time as it ended, runs nothing, and records nothing (a day dealt afresh would be
// recorded as left at exit).
TEST(MorePuzzles, F6AfterARevealedDayShowsItFinishedAndRecordsNothing) {
    Sandbox sandbox;
    sandbox.WriteSettings(0, 0, 0, 3, 4, 5);
    Game game(sandbox);
    ASSERT_TRUE(game.Start());
    game.PostKey(VK_F6);
    ASSERT_TRUE(game.WaitForGameClock(2));
    game.PostKey(VK_F4);
    HWND question = game.WaitForDialog("Tarnwick");  // Solve asks first on a day's puzzle
    ASSERT_TRUE(question);
    ClickButton(question, IDYES);
    ASSERT_TRUE(game.WaitForNoDialog());
    const std::string revealed = "3 4 5 day:" + Today() + " revealed";
    ASSERT_TRUE(WaitUntil("the day revealed", [&] { return GamesPlayed(sandbox.Read("twstats.txt")) == revealed; },
                          [&] { return sandbox.Read("twstats.txt"); }));
    const Picture ended = game.SettledCapture();
    const std::string board = game.BoardText(ended);
    const int clock = game.ReadClock(ended, false);
    ASSERT_GE(clock, 2);
    ASSERT_EQ(board.find('@'), std::string::npos) << board;

    game.Command(CMD_ANOTHER_PUZZLE);
    ASSERT_TRUE(game.WaitForPicture("puzzle 1 on the board", [&](const Picture& p) {
        return game.BoardText(p).find('@') != std::string::npos;
    }));
    game.PostKey(VK_F6);
    const auto shown = [&](const Picture& p) {
        return game.BoardText(p) + "the clock at " + std::to_string(game.ReadClock(p, false));
    };
    ASSERT_TRUE(game.WaitForPicture("the day as it ended", [&](const Picture& p) {
        return game.BoardText(p) == board && game.ReadClock(p, false) == clock;
    }, shown));
    game.Char('\r');  // the entry holds the first row's word: no guess now
    Sleep(1500);
    EXPECT_EQ(shown(game.SettledCapture()), board + "the clock at " + std::to_string(clock));
    game.Close();
    ASSERT_TRUE(game.WaitForExit());
    EXPECT_EQ(GamesPlayed(sandbox.Read("twstats.txt")), revealed + "|3 4 5 number:1 left");
    EXPECT_EQ(sandbox.Read("twgamelog.txt"), "");
}

TEST(MorePuzzles, ADamagedStatisticsFileIsToldOnceAndKept) {
    Sandbox sandbox;
    sandbox.WriteSettings(0, 0, 0, 3, 4, 5);
    const std::string damaged = "Tarnwick statistics 1\r\nnot a game\r\n";
    sandbox.Write("twstats.txt", damaged);
    Game game(sandbox);
    ASSERT_TRUE(game.Start());  // the window shows before the files are read
    HWND box = game.WaitForDialog("Tarnwick");
    ASSERT_TRUE(box);
    const std::string text = MessageBoxText(box);
    EXPECT_EQ(text.rfind("Sorry! The statistics file is damaged", 0), 0u) << text;
    ClickButton(box, IDOK);
    ASSERT_TRUE(game.WaitForNoDialog());
    game.PostKey(VK_F1);
    game.PostKey(VK_F4);
    game.PostKey(VK_F7);
    game.Close();
    const bool ended = game.WaitForExit();
    std::string open;
    for (HWND dialog : game.Dialogs()) open += " \"" + WindowText(dialog) + "\": " + MessageBoxText(dialog);
    ASSERT_TRUE(ended) << "open:" << open;
    EXPECT_EQ(sandbox.Read("twstats.txt"), damaged);
}

namespace {

// Another program reading the statistics file, holding it open as the C runtime's
// fopen does (sharing reading and writing, not deletion): a scanner, an indexer or a
// backup just after the game wrote it. Such a handle stops the game's replace.
class HeldOpen {
public:
    explicit HeldOpen(const std::string& path) {
        wchar_t wide[MAX_PATH] = {};
        if (MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide, MAX_PATH) > 0) {
            file_ = _wfopen(wide, L"rb");
        }
    }
    ~HeldOpen() { LetGo(); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool held() const { return file_ != nullptr; }
    void LetGo() {
        if (file_) std::fclose(file_);
        file_ = nullptr;
    }

private:
    FILE* file_ = nullptr;
};

// A game with a numbered puzzle in play, the statistics file there and nothing in it.
void StartWithPuzzleNumberOne(Sandbox& sandbox, Game& game) {
    sandbox.WriteSettings(0, 0, 0, 3, 4, 5);
    sandbox.Write("twstats.txt", "Tarnwick statistics 1\r\n");
    ASSERT_TRUE(game.Start());
    game.Command(CMD_ANOTHER_PUZZLE);
    ASSERT_TRUE(WaitUntil("number 1 kept", [&] { return sandbox.Setting("Numbers", "3 4-5") == "1"; },
                          [&] { return sandbox.Read("Tarnwick.ini"); }));
}

}  // namespace

TEST(HeldStatisticsFile, HeldAMomentTheRecordIsSavedOnceItIsLetGoWithoutAMessage) {
    Sandbox sandbox;
    Game game(sandbox);
    StartWithPuzzleNumberOne(sandbox, game);
    if (HasFatalFailure()) return;
    HeldOpen held(sandbox.DataPath("twstats.txt"));
    ASSERT_TRUE(held.held());

    game.PostKey(VK_F7);  // puzzle 1 is left: its record is saved
    // The new file is written and waits beside the held one; closely watched, since
    // the program waits about a second before it gives up.
    const DWORD since = GetTickCount();
    while (!sandbox.Exists("twstats.tmp") && game.Dialogs().empty() &&
           GetTickCount() - since < DWORD(DefaultWaitMs)) {
        Sleep(2);
    }
    ASSERT_TRUE(sandbox.Exists("twstats.tmp")) << "dialogs up: " << game.Dialogs().size();
    Sleep(300);
    held.LetGo();

    ASSERT_TRUE(WaitUntil("the record saved",
                          [&] { return GamesPlayed(sandbox.Read("twstats.txt")) == "3 4 5 number:1 left"; },
                          [&] { return sandbox.Read("twstats.txt"); }));
    ASSERT_TRUE(WaitUntil("number 2 dealt", [&] { return sandbox.Setting("Numbers", "3 4-5") == "2"; },
                          [&] { return sandbox.Read("Tarnwick.ini"); }));
    std::string open;
    for (HWND dialog : game.Dialogs()) open += " \"" + WindowText(dialog) + "\": " + MessageBoxText(dialog);
    EXPECT_EQ(open, "") << "no message for a file held a moment";
    EXPECT_FALSE(sandbox.Exists("twstats.tmp"));
}

// The save fails and its message is up. Keys, commands and a close that arrive
// meanwhile must not run under the message: a second puzzle started there would
// record the puzzle in play a second time. The close waits for the message.
TEST(HeldStatisticsFile, HeldForGoodItIsToldOnceAndNoGameIsRecordedTwice) {
    Sandbox sandbox;
    Game game(sandbox);
    StartWithPuzzleNumberOne(sandbox, game);
    if (HasFatalFailure()) return;
    HeldOpen held(sandbox.DataPath("twstats.txt"));
    ASSERT_TRUE(held.held());

    game.PostKey(VK_F7);
    HWND box = game.WaitForDialog("Tarnwick");
    ASSERT_TRUE(box);
    EXPECT_EQ(MessageBoxText(box), "Sorry! I couldn't save the statistics file.");
    game.PostKey(VK_F6);
    game.Command(CMD_NEW_PUZZLE);
    game.Command(CMD_PUZZLE_OF_THE_DAY);
    game.Close();
    ClickButton(box, IDOK);
    held.LetGo();

    // Puzzle 2 was dealt after the message, and is left when the waiting close ends
    // the program; the record that could not be saved goes with that save.
    const bool ended = game.WaitForExit();
    std::string open;
    for (HWND dialog : game.Dialogs()) open += " \"" + WindowText(dialog) + "\": " + MessageBoxText(dialog);
    ASSERT_TRUE(ended) << "open:" << open;
    EXPECT_EQ(GamesPlayed(sandbox.Read("twstats.txt")), "3 4 5 number:1 left|3 4 5 number:2 left");
    EXPECT_EQ(sandbox.Setting("Numbers", "3 4-5"), "2");
}

// Solve on the day's puzzle asks first, with the clocks standing still meanwhile:
// No plays on with nothing recorded, Yes reveals the puzzle and records it so.
TEST(SolveQuestion, OnTheDaysPuzzleNoPlaysOnAndYesReveals) {
    Sandbox sandbox;
    sandbox.WriteSettings(0, 0, 0, 3, 4, 5);
    Game game(sandbox);
    ASSERT_TRUE(game.Start());
    game.Command(CMD_PUZZLE_OF_THE_DAY);
    ASSERT_TRUE(game.WaitForGameClock(1));

    game.PostKey(VK_F4);
    HWND box = game.WaitForDialog("Tarnwick");
    ASSERT_TRUE(box);
    EXPECT_EQ(MessageBoxText(box),
              "Show every word of today's puzzle?\nThis ends today's attempt: it counts as not solved.");
    EXPECT_TRUE(GetDlgItem(box, IDYES));
    EXPECT_TRUE(GetDlgItem(box, IDNO));
    const int open = game.ReadClock(game.SettledCapture(), false);
    Sleep(2500);
    EXPECT_EQ(game.ReadClock(game.SettledCapture(), false), open) << "the clock ran while the question was open";
    ClickButton(box, IDNO);
    ASSERT_TRUE(game.WaitForNoDialog());
    ASSERT_TRUE(game.WaitForPicture("the clock to go on", [&](const Picture& p) {
        return game.ReadClock(p, false) == open + 1;
    }, [&](const Picture& p) { return std::to_string(game.ReadClock(p, false)); }, 5000));
    EXPECT_EQ(GamesPlayed(sandbox.Read("twstats.txt")), "") << "nothing recorded after No";

    game.PostKey(VK_F4);
    box = game.WaitForDialog("Tarnwick");
    ASSERT_TRUE(box);
    ClickButton(box, IDYES);
    ASSERT_TRUE(game.WaitForNoDialog());
    ASSERT_TRUE(WaitUntil("the day recorded as revealed", [&] {
        return GamesPlayed(sandbox.Read("twstats.txt")) == "3 4 5 day:" + Today() + " revealed";
    }, [&] { return sandbox.Read("twstats.txt"); }));
    const int stopped = game.ReadClock(game.SettledCapture(), false);
    Sleep(2000);
    EXPECT_EQ(game.ReadClock(game.SettledCapture(), false), stopped) << "the clocks stopped";
    game.Close();
    ASSERT_TRUE(game.WaitForExit());
}
