// The real main window, started inside this test process, for what another
// process cannot read under Wine: the states of the menu items and the exact
// counts of the clocks. Messages go to the window as the program's own loop would
// deliver them; the modal boxes it opens are answered from a second thread.
#include <windows.h>
#include <commctrl.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/game_state.h"
#include "core/shell_ops.h"
#include "core/texts.h"
#include "resources/resource_ids.h"
#include "shell/gdi_canvas.h"
#include "shell/main_window.h"
#include "shell/shell_resources.h"
#include "shell/sound.h"
#include "tests/support/menu_rows.h"
#include "tests/ui/harness.h"

using namespace ui;

namespace {

// Runs the program's message loop for a while: accelerators, timer ticks, paints.
void Pump(int milliseconds) {
    DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(int(message.wParam));  // left for the end of the test
                return;
            }
            if (ShellResources.mainWindow && ShellResources.accelerators &&
                GetAncestor(message.hwnd, GA_ROOT) == ShellResources.mainWindow &&
                TranslateAcceleratorA(ShellResources.mainWindow, ShellResources.accelerators, &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    } while (int(GetTickCount() - start) < milliseconds);
}

// The visible dialogs and message boxes of this process.
std::vector<HWND> ProcessDialogs() {
    std::vector<HWND> found;
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == GetCurrentProcessId() && IsWindowVisible(window) && ClassName(window) == "#32770")
                reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// A visible dialog of this process with the caption, or null.
HWND FindDialog(const std::string& caption) {
    struct Query {
        std::string caption;
        HWND found;
    } query{caption, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* q = reinterpret_cast<Query*>(param);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            char name[64] = "", text[256] = "";
            GetClassNameA(window, name, sizeof name);
            GetWindowTextA(window, text, sizeof text);
            if (process == GetCurrentProcessId() && IsWindowVisible(window) && std::string(name) == "#32770" &&
                q->caption == text) {
                q->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&query));
    return query.found;
}

// Answers one modal window from another thread: waits for it, holds it open,
// then clicks the buttons in turn (the last one closes it). Create it before the
// command that opens the window: that command returns only when it has closed.
class Answerer {
public:
    Answerer(std::string caption, std::vector<int> buttons, int holdMs)
        : thread_([=] {
              DWORD start = GetTickCount();
              HWND dialog = nullptr;
              while (!(dialog = FindDialog(caption)) && GetTickCount() - start < 15000) Sleep(20);
              if (dialog) {
                  seen_ = true;
                  secondsAtOpen_ = GameState.gameSeconds;
                  Sleep(DWORD(holdMs));
                  secondsAtClose_ = GameState.gameSeconds;
                  for (int button : buttons) {
                      // A dialog without a Cancel button cancels as Escape does.
                      if (HWND control = GetDlgItem(dialog, button)) PostMessageA(control, BM_CLICK, 0, 0);
                      else PostMessageA(dialog, WM_COMMAND, WPARAM(button), 0);
                      Sleep(100);
                  }
                  // Never leave the test hanging in a modal loop.
                  DWORD clicked = GetTickCount();
                  while (IsWindow(dialog) && IsWindowVisible(dialog) && GetTickCount() - clicked < 10000) Sleep(20);
                  if (IsWindow(dialog) && IsWindowVisible(dialog)) {
                      stuck_ = true;
                      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                      PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
                  }
              }
              done_ = true;
          }) {}
    ~Answerer() { Finish(); }
    // Pumps messages until the answer has been given.
    void Finish() {
        DWORD start = GetTickCount();
        while (!done_ && GetTickCount() - start < 20000) Pump(20);
        if (thread_.joinable()) thread_.join();
    }
    bool Seen() const { return seen_ && !stuck_; }
    int SecondsAtOpen() const { return secondsAtOpen_; }
    int SecondsAtClose() const { return secondsAtClose_; }

private:
    std::atomic<bool> seen_{false};
    std::atomic<bool> done_{false};
    std::atomic<bool> stuck_{false};
    std::atomic<int> secondsAtOpen_{-1};
    std::atomic<int> secondsAtClose_{-1};
    std::thread thread_;
};

class InProcess : public testing::Test {
protected:
    void SetUp() override {
        GetCurrentDirectoryW(MAX_PATH, previousDirectory_);
        ASSERT_TRUE(sandbox_.EnterDirectory()) << sandbox_.Directory();
    }
    void TearDown() override {
        if (ShellResources.mainWindow && IsWindow(ShellResources.mainWindow)) {
            Settings.askToQuit = 0;
            SendMessageA(ShellResources.mainWindow, WM_CLOSE, 0, 0);
        }
        MSG message;
        DWORD start = GetTickCount();
        while (GetTickCount() - start < 5000) {
            if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                if (message.message == WM_QUIT) break;
                DispatchMessageA(&message);
            } else {
                Sleep(10);
            }
        }
        SetCurrentDirectoryW(previousDirectory_);
    }
    void Start(int dictionary, int quit, int size, int shortest, int longest, int sound = 0, bool pump = true) {
        sandbox_.WriteSettings(sound, dictionary, quit, size, shortest, longest);
        GameState = GameStateRecord{};
        Settings = SettingsRecord{};
        // A message box during the start would hold it: note what it says and answer it.
        std::vector<std::string> boxes;
        std::atomic<bool> started{false};
        std::thread watcher([&] {
            while (!started) {
                for (HWND box : ProcessDialogs()) {
                    boxes.push_back("\"" + WindowText(box) + "\": \"" + MessageBoxText(box) + "\"");
                    PostMessageA(box, WM_COMMAND, IDOK, 0);
                    PostMessageA(box, WM_CLOSE, 0, 0);
                    DWORD posted = GetTickCount();
                    while (IsWindow(box) && IsWindowVisible(box) && GetTickCount() - posted < 5000) Sleep(20);
                }
                Sleep(20);
            }
        });
        const bool ok = StartTarnwick(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
        started = true;
        watcher.join();
        std::string seen;
        for (const std::string& box : boxes) seen += (seen.empty() ? "" : ", ") + box;
        ASSERT_TRUE(ok) << "the program refused to start; " << ScreenReport()
                        << "; message boxes: " << (seen.empty() ? "none seen" : seen);
        ASSERT_TRUE(ShellResources.mainWindow);
        EXPECT_TRUE(boxes.empty()) << "message boxes at start-up: " << seen;
        if (pump) Pump(100);
    }
    void Send(int command) {
        PostMessageA(ShellResources.mainWindow, WM_COMMAND, WPARAM(command), 0);
        Pump(50);
    }
    void Key(int virtualKey) {
        PostMessageA(ShellResources.mainWindow, WM_KEYDOWN, WPARAM(virtualKey), 1);
        Pump(50);
    }
    void Type(const std::string& text) {
        for (char c : text) SendMessageA(ShellResources.mainWindow, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
        Pump(20);
    }
    // "e" enabled, "g" grayed, for New puzzle, Pause/Resume, Solve puzzle, Puzzle of
    // the day and Another puzzle.
    std::string PuzzleItems() const {
        std::string states;
        for (int command : {CMD_NEW_PUZZLE, CMD_PAUSE_RESUME, CMD_SOLVE_PUZZLE,
                            CMD_PUZZLE_OF_THE_DAY, CMD_ANOTHER_PUZZLE}) {
            UINT state = GetMenuState(ShellResources.puzzleMenu, UINT(command), MF_BYCOMMAND);
            states += state == UINT(-1) ? '?' : (state & (MF_GRAYED | MF_DISABLED)) ? 'g' : 'e';
        }
        return states;
    }
    Sandbox sandbox_;
    wchar_t previousDirectory_[MAX_PATH] = L"";
};

std::string MenuText(HMENU menu, UINT position) {
    char text[128] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

// The menu rows of a live menu, popups opened, as tests/support/menu_rows.h writes them.
void LiveMenuRows(HMENU menu, std::vector<std::string>* rows) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const UINT state = GetMenuState(menu, UINT(position), MF_BYPOSITION);
        if (HMENU popup = GetSubMenu(menu, position)) {
            rows->push_back("POPUP " + MenuText(menu, UINT(position)));
            LiveMenuRows(popup, rows);
            rows->push_back("END");
        } else if (state & MF_SEPARATOR) {
            rows->push_back("SEPARATOR");
        } else {
            rows->push_back("ITEM " + MenuText(menu, UINT(position)) + " " +
                            std::to_string(GetMenuItemID(menu, position)));
        }
    }
}

}  // namespace

TEST_F(InProcess, MenuBarIsTheMenuTable) {
    ASSERT_NO_FATAL_FAILURE(Start(1, 0, 3, 4, 5));
    HMENU bar = GetMenu(ShellResources.mainWindow);
    EXPECT_EQ(GetSubMenu(bar, 1), ShellResources.puzzleMenu);
    std::vector<std::string> rows;
    LiveMenuRows(bar, &rows);
    EXPECT_EQ(rows, MenuTableRows(false));
}

// The commands after the specified items, enabled from the start; the status bar's
// second part names the puzzle on the board while the first keeps the help.
TEST_F(InProcess, MorePuzzlesFollowTheSpecifiedItemsAndTheStatusBarNamesThePuzzle) {
    ASSERT_NO_FATAL_FAILURE(Start(1, 0, 3, 4, 5));
    HMENU puzzle = ShellResources.puzzleMenu;
    ASSERT_EQ(GetMenuItemCount(puzzle), 11);
    EXPECT_TRUE(GetMenuState(puzzle, 6, MF_BYPOSITION) & MF_SEPARATOR);
    const struct {
        UINT position;
        int command;
        const char* text;
    } items[] = {
        {7, CMD_PUZZLE_OF_THE_DAY, "Puzzle of the day\tF6"},
        {8, CMD_ANOTHER_PUZZLE, "Another puzzle\tF7"},
        {9, CMD_STATISTICS, "Statistics...\tF9"},
    };
    for (const auto& item : items) {
        EXPECT_EQ(MenuText(puzzle, item.position), item.text);
        EXPECT_EQ(GetMenuItemID(puzzle, int(item.position)), UINT(item.command));
        EXPECT_FALSE(GetMenuState(puzzle, item.position, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) << item.text;
    }
    const auto part = [](int index) {
        char text[128] = "";
        const LRESULT length = SendMessageA(ShellResources.statusBar, SB_GETTEXTLENGTHA, WPARAM(index), 0);
        if (LOWORD(length) < sizeof text) SendMessageA(ShellResources.statusBar, SB_GETTEXTA, WPARAM(index), LPARAM(text));
        return std::string(text);
    };
    EXPECT_EQ(SendMessageA(ShellResources.statusBar, SB_GETPARTS, 0, 0), 1) << "one part before a puzzle";
    Key(VK_F7);
    EXPECT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Number);
    EXPECT_EQ(part(1), "Puzzle 1");
    EXPECT_EQ(SendMessageA(ShellResources.statusBar, SB_GETPARTS, 0, 0), 2);
    EXPECT_NE(part(0), "Puzzle 1") << "the first part keeps the help";
    Send(CMD_ANOTHER_PUZZLE);
    EXPECT_EQ(part(1), "Puzzle 2");
    Key(VK_F6);
    EXPECT_EQ(part(1).rfind("Puzzle of the day 20", 0), 0u) << part(1);
    Key(VK_F1);
    EXPECT_EQ(part(1), "Table puzzle");
    EXPECT_EQ(PuzzleItems(), "eeeee");
    EXPECT_EQ(MenuText(puzzle, 10), "Copy result");
    EXPECT_EQ(GetMenuItemID(puzzle, 10), UINT(CMD_COPY_RESULT));
}

namespace {

std::string StatusPart(int index) {
    char text[256] = "";
    const LRESULT length = SendMessageA(ShellResources.statusBar, SB_GETTEXTLENGTHA, WPARAM(index), 0);
    if (LOWORD(length) < sizeof text) SendMessageA(ShellResources.statusBar, SB_GETTEXTA, WPARAM(index), LPARAM(text));
    return text;
}

// The clipboard's Unicode text in UTF-8; "" when it holds none.
std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr)) return "(the clipboard would not open)";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
            if (length > 1) {
                text.resize(size_t(length));
                WideCharToMultiByte(CP_UTF8, 0, wide, -1, &text[0], length, nullptr, nullptr);
                text.resize(size_t(length - 1));
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

bool CopyResultEnabled() {
    return !(GetMenuState(ShellResources.puzzleMenu, CMD_COPY_RESULT, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
}

}  // namespace

// A puzzle solved: after its steps the status bar's second part gives the result,
// and Copy result puts the share text on the clipboard, its squares and link with
// it. Nothing to copy before, or for a puzzle given up.
TEST_F(InProcess, CopyResultPutsTheShareTextOnTheClipboardAndTheStatusBarShowsTheResult) {
    ASSERT_NO_FATAL_FAILURE(Start(1, 0, 3, 4, 5));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_FALSE(CopyResultEnabled()) << "at start-up";
    Key(VK_F1);
    Key(VK_F4);
    EXPECT_FALSE(CopyResultEnabled()) << "given up";
    Send(CMD_COPY_RESULT);
    EXPECT_EQ(ClipboardText(), "") << "nothing copied for a puzzle given up";

    Key(VK_F1);
    EXPECT_FALSE(CopyResultEnabled()) << "while it is played";
    Type("fame\r");
    Type("dune\r");
    Key(VK_DOWN);
    Type("fare\r");
    Key(VK_DOWN);
    Type("towel\r");
    ASSERT_FALSE(GameState.inProgress);
    const std::string result = StatusPart(1);
    const std::string start = "Table puzzle: solved in ", end = " with 4 guesses";
    EXPECT_TRUE(result.rfind(start, 0) == 0 && result.size() > start.size() + end.size() &&
                result.compare(result.size() - end.size(), end.size(), end) == 0)
        << result;
    EXPECT_TRUE(CopyResultEnabled());

    Send(CMD_COPY_RESULT);
    const std::string copied = ClipboardText();
    const std::string white = "\u2B1C", green = "\U0001F7E9";
    EXPECT_EQ(copied.substr(0, copied.find('\n')), "Tarnwick: Table puzzle, 3 words of 4 to 5 letters");
    EXPECT_NE(copied.find("\n" + white + green + "\n" + green + "\n" + green + "\nhttp://tarnwick.example/?words=3&letters=4-5"),
              std::string::npos)
        << copied;
    EXPECT_NE(copied.find(result.substr(std::string("Table puzzle: s").size())), std::string::npos)
        << "the same time and guesses: " << copied;

    Key(VK_F1);
    EXPECT_EQ(StatusPart(1), "Table puzzle") << "the next puzzle named again";
    EXPECT_FALSE(CopyResultEnabled());
}

TEST_F(InProcess, PuzzleMenuStatesFollowTheGame) {
    ASSERT_NO_FATAL_FAILURE(Start(1, 0, 3, 4, 5));
    EXPECT_EQ(PuzzleItems(), "eggee") << "at start-up";
    Key(VK_F2);
    Key(VK_F4);
    EXPECT_EQ(PuzzleItems(), "eggee") << "Pause and Solve do nothing before a puzzle";
    Key(VK_F1);
    EXPECT_EQ(PuzzleItems(), "eeeee") << "a new puzzle";
    Key(VK_F2);
    EXPECT_EQ(PuzzleItems(), "geggg") << "paused: nothing that deals a puzzle";
    const PuzzleKind paused = GameState.puzzle.identity.kind;
    for (int key : {VK_F1, VK_F6, VK_F7}) Key(key);
    EXPECT_EQ(PuzzleItems(), "geggg") << "New puzzle, Puzzle of the day and Another puzzle while paused";
    EXPECT_EQ(GameState.puzzle.identity.kind, paused);
    EXPECT_TRUE(GameState.paused);
    Key(VK_F2);
    EXPECT_EQ(PuzzleItems(), "eeeee") << "resumed";
    Key(VK_F4);
    EXPECT_EQ(PuzzleItems(), "eggee") << "solved on request";
    Key(VK_F2);
    EXPECT_EQ(PuzzleItems(), "eggee") << "Pause after the end";
    Send(CMD_NEW_PUZZLE);
    EXPECT_EQ(PuzzleItems(), "eeeee") << "New puzzle after the end";
    Type("dune\r");
    Key(VK_DOWN);
    Type("fare\r");
    Key(VK_DOWN);
    Type("towel\r");
    EXPECT_EQ(PuzzleItems(), "eggee") << "finished by the player";
    EXPECT_FALSE(GameState.running);

    // Options from the paused state starts a new puzzle: everything enabled again.
    Key(VK_F1);
    Key(VK_F2);
    ASSERT_EQ(PuzzleItems(), "geggg");
    Answerer options("Tarnwick Game Options", {IDC_OPTIONS_RANGE_5_6, IDOK}, 200);  // a new range, accepted
    Key(VK_F3);
    options.Finish();
    ASSERT_TRUE(options.Seen());
    EXPECT_EQ(PuzzleItems(), "eeeee");
    EXPECT_TRUE(GameState.running);
    EXPECT_FALSE(GameState.paused);
    EXPECT_EQ(Settings.shortestWord, 5);
    char title[256] = "";
    GetWindowTextA(ShellResources.mainWindow, title, sizeof title);
    EXPECT_STREQ(title, "Tarnwick");
}

TEST_F(InProcess, ClocksStandStillWhileEachModalWindowIsOpenAndGoOnAfter) {
    ASSERT_NO_FATAL_FAILURE(Start(1, 1, 3, 4, 5));
    Key(VK_F1);
    const struct {
        int command;  // 0: the quit question, through WM_CLOSE
        const char* caption;
        int button;
    } windows[] = {
        {CMD_OPTIONS, "Tarnwick Game Options", IDCANCEL},
        {CMD_ABOUT, "About Tarnwick", IDOK},
        {CMD_VIEW_LOG, "Tarnwick Game Log", IDOK},
        {CMD_EXTEND_DICTIONARY, "Extend Tarnwick's Dictionary", IDCANCEL},
        {CMD_QUICK_PLAY, "Tarnwick Quick Play Instructions.", IDOK},
        {CMD_CONTACT_EMAIL, "Tarnwick", IDCANCEL},
        {CMD_CONTACT_WEB, "Tarnwick", IDCANCEL},
        {0, "Tarnwick", IDNO},
    };
    for (const auto& window : windows) {
        Pump(300);
        ASSERT_TRUE(GameState.running);
        Answerer answer(window.caption, {window.button}, 2100);
        if (window.command) PostMessageA(ShellResources.mainWindow, WM_COMMAND, WPARAM(window.command), 0);
        else PostMessageA(ShellResources.mainWindow, WM_CLOSE, 0, 0);
        answer.Finish();
        ASSERT_TRUE(answer.Seen()) << window.caption;
        EXPECT_EQ(answer.SecondsAtClose(), answer.SecondsAtOpen()) << "the clock ran under \"" << window.caption << "\"";
        int afterClose = GameState.gameSeconds;
        EXPECT_EQ(afterClose, answer.SecondsAtClose()) << "the clock jumped after \"" << window.caption << "\"";
        DWORD closed = GetTickCount();
        while (GameState.gameSeconds == afterClose && GetTickCount() - closed < 5000) Pump(20);
        EXPECT_EQ(GameState.gameSeconds, afterClose + 1) << "the clock did not go on after \"" << window.caption << "\"";
    }
    ASSERT_TRUE(IsWindow(ShellResources.mainWindow));
    // The word clocks of all rows add up to the game clock.
    Key(VK_DOWN);
    Pump(1100);
    Key(VK_DOWN);
    Pump(1100);
    Key(VK_UP);
    int sum = 0;
    for (int row = 0; row < 8; ++row) sum += GameState.wordSeconds[row];
    EXPECT_EQ(sum, GameState.gameSeconds);
    EXPECT_GT(GameState.wordSeconds[1], 0);
    EXPECT_GT(GameState.wordSeconds[2], 0);
}

// A message of the file layer that comes while a puzzle runs: Another puzzle deals
// and starts the clock, then cannot save its number because another program holds
// the settings file. The box's own loop must not let the clock count under it.
TEST_F(InProcess, ClocksStandStillUnderAFileMessageThatComesWhileAPuzzleRuns) {
    ASSERT_NO_FATAL_FAILURE(Start(1, 0, 3, 4, 5));
    Key(VK_F7);
    ASSERT_TRUE(GameState.running);
    wchar_t path[MAX_PATH] = {};
    ASSERT_GT(MultiByteToWideChar(CP_UTF8, 0, sandbox_.DataPath("Tarnwick.ini").c_str(), -1, path, MAX_PATH), 0);
    FILE* held = _wfopen(path, L"rb");  // a reader, as the C runtime opens files
    ASSERT_TRUE(held);
    {
        Answerer answer("Tarnwick", {IDOK}, 2100);
        Send(CMD_ANOTHER_PUZZLE);
        answer.Finish();
        ASSERT_TRUE(answer.Seen());
        EXPECT_EQ(answer.SecondsAtClose(), answer.SecondsAtOpen()) << "the clock ran under the message";
    }
    std::fclose(held);
    EXPECT_TRUE(GameState.running);
    EXPECT_EQ(GameState.puzzle.identity.number, 2);
    const int afterClose = GameState.gameSeconds;
    DWORD closed = GetTickCount();
    while (GameState.gameSeconds == afterClose && GetTickCount() - closed < 5000) Pump(20);
    EXPECT_EQ(GameState.gameSeconds, afterClose + 1) << "the clock did not go on after the message";
}

// The help viewer is a window of its own, not owned by the game, so nothing of the
// system closes it with the game: quitting must. Here the process lives on after the
// game has gone, so a viewer left behind would still be there.
TEST_F(InProcess, QuittingClosesTheHelpViewer) {
    ASSERT_NO_FATAL_FAILURE(Start(1, 0, 3, 4, 5));
    Send(CMD_HELP);
    HWND help = FindWindowA("TarnwickHelp", nullptr);
    ASSERT_TRUE(help);
    EXPECT_TRUE(IsWindowVisible(help));
    EXPECT_EQ(GetWindow(help, GW_OWNER), nullptr);
    HWND game = ShellResources.mainWindow;
    PostMessageA(game, WM_CLOSE, 0, 0);
    DWORD start = GetTickCount();
    while (IsWindow(game) && GetTickCount() - start < 10000) Pump(20);
    ASSERT_FALSE(IsWindow(game));
    EXPECT_FALSE(IsWindow(help)) << "the help viewer outlived the game";
}

// A move to a display of another scale: the window takes the suggested corner and
// the size of the picture at the new scale, drawn from that scale's art, and comes
// back to the fixed 1x size at 100 percent.
TEST_F(InProcess, DisplayScaleChangeResizesAndRedrawsAtTheNewScale) {
    Start(1, 0, 5, 5, 6);
    HWND window = ShellResources.mainWindow;
    RECT suggested{40, 30, 40 + 1000, 30 + 780};
    SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    Pump(100);
    RECT rect{}, client{}, bar{};
    GetWindowRect(window, &rect);
    GetClientRect(window, &client);
    GetWindowRect(ShellResources.statusBar, &bar);
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 30);
    EXPECT_EQ(client.right, 993);
    EXPECT_EQ(client.bottom - (bar.bottom - bar.top), 692);
    EXPECT_EQ(PictureScale().Art().percent, 150);
    BITMAP buffer{};
    GetObjectA(ShellResources.backBuffer, sizeof buffer, &buffer);
    EXPECT_EQ(buffer.bmWidth, 993);

    // The hover table is read in 1x positions: the game clock at 1.5 times its place.
    POINT point{int((Layout::GameClockFaceX + 10) * 1.5), int((Layout::ClockFaceY + 10) * 1.5)};
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    SendMessageA(window, WM_MOUSEMOVE, 0, 0);
    char text[128] = "";
    SendMessageA(ShellResources.statusBar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, Texts::HoverGameClock);

    suggested = RECT{50, 60, 50 + 700, 60 + 500};
    SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&suggested));
    Pump(100);
    GetWindowRect(window, &rect);
    GetClientRect(window, &client);
    EXPECT_EQ(rect.left, 50);
    EXPECT_EQ(rect.right - rect.left, 668);
    EXPECT_EQ(client.right, 662);
    EXPECT_EQ(PictureScale().Art().percent, 100);
    GetObjectA(ShellResources.backBuffer, sizeof buffer, &buffer);
    EXPECT_EQ(buffer.bmWidth, 662);
}

// The sound library and the audio stack load after the window is up and waiting, with
// the start-up cue; the cue plays once, not at all with the sound off, and a cue the
// player causes first takes its place.
TEST_F(InProcess, TheStartUpCuePlaysOnceTheWindowIsUpAndWaiting) {
    SoundCue last = StartUp;
    const int before = CuesPlayed(nullptr);
    Start(1, 0, 5, 4, 6, 1, false);
    EXPECT_TRUE(IsWindowVisible(ShellResources.mainWindow));
    EXPECT_EQ(CuesPlayed(nullptr), before) << "the cue went out before the window was waiting";
    Pump(300);
    EXPECT_EQ(CuesPlayed(&last), before + 1);
    EXPECT_EQ(last, StartUp);
    Pump(100);
    EXPECT_EQ(CuesPlayed(nullptr), before + 1);
}

TEST_F(InProcess, WithTheSoundOffNoCuePlaysAtStartUp) {
    const int before = CuesPlayed(nullptr);
    Start(1, 0, 5, 4, 6, 0, true);
    Pump(200);
    EXPECT_EQ(CuesPlayed(nullptr), before);
}

TEST_F(InProcess, ACueBeforeTheStartUpCueTakesItsPlace) {
    SoundCue last = StartUp;
    const int before = CuesPlayed(nullptr);
    Start(1, 0, 5, 4, 6, 1, false);
    PlayCue(OptionsAccepted);
    Pump(300);
    EXPECT_EQ(CuesPlayed(&last), before + 1);
    EXPECT_EQ(last, OptionsAccepted);
}
