// Drives the real Tarnwick.exe from outside, as a player would: a fresh copy of
// the program in a temporary folder, its window found by class and process, keys
// and commands posted to it, and what is on the screen read back.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "resources/layout.h"

namespace ui {

// Generous bounds: Wine on a busy two-core machine can be slow, and a flaky
// test costs more than a slow one.
constexpr int DefaultWaitMs = 15000;

// Polls cond every 50 ms until it holds or timeoutMs runs out. On timeout it
// records a test failure naming what was awaited and what was last seen.
bool WaitUntil(const std::string& what, const std::function<bool()>& cond,
               const std::function<std::string()>& seen = nullptr, int timeoutMs = DefaultWaitMs);

// The program's folder (Tarnwick.exe and data/) as a Windows path, from the
// TARNWICK_DIST environment variable (a Unix path is mapped onto drive Z:).
std::string DistDirectory();

// The screen as this process sees it (its size, and the X display Wine draws on),
// to say why the program refused to start.
std::string ScreenReport();

// A temporary copy of the program's folder, removed again when the test ends.
// Paths are UTF-8; nameEnd, when given, ends the folder's name.
class Sandbox {
public:
    explicit Sandbox(const std::string& nameEnd = "");
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::string& Directory() const { return directory_; }
    std::string ExePath() const { return directory_ + "\\Tarnwick.exe"; }
    std::string DataPath(const std::string& name) const { return directory_ + "\\data\\" + name; }

    bool Exists(const std::string& name) const;
    std::string Read(const std::string& name) const;  // "" when missing
    void Write(const std::string& name, const std::string& bytes) const;
    void Remove(const std::string& name) const;
    // Makes the copy this process's working directory.
    bool EnterDirectory() const;

    // A settings file as the program writes it, with these option values.
    void WriteSettings(int sound, int dictionary, int quit, int size, int shortest, int longest,
                       const std::string& position = "") const;
    // A value of the settings file, read as the program would; "" when missing.
    std::string Setting(const char* section, const char* key) const;

private:
    std::string directory_;
};

// A screen capture of the main window's client area, in client coordinates.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // RGB() values, row by row
    COLORREF At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

enum class Band { Yellow, Blue, Green, Red, Empty, Unclear };
const char* BandName(Band band);
// The colour of a 34 x 34 board square, told by the hue of its pixels.
Band BandOfSquare(const Picture& picture, int x, int y);

// Client position of a board square (board column 0..14, row 0..7).
inline POINT BoardSquare(int column, int row) {
    return POINT{Layout::BoardSquareX(column), Layout::BoardSquareY(row)};
}
// Client x of entry square i in a line of L squares.
inline int EntrySquareX(int i, int length) { return Layout::EntrySquareX(i, length); }

// The running program.
class Game {
public:
    explicit Game(Sandbox& sandbox) : sandbox_(sandbox) {}
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Starts the program and waits until its window shows with its status bar.
    bool Start();
    // Starts the program and only returns its process (for runs that end early).
    bool Launch();
    bool Running() const;
    // Waits for the process to end; returns false (and fails) on timeout.
    bool WaitForExit(int timeoutMs = DefaultWaitMs);
    DWORD ExitCode() const;
    void Kill();

    HWND Window() const { return window_; }
    DWORD ProcessId() const { return processInfo_.dwProcessId; }

    std::string Title() const;
    std::string StatusText() const;
    RECT WindowRect() const;

    // Input. Characters and editing keys are sent straight to the window
    // procedure (they return when handled); function keys are posted, so that
    // the program's own message loop translates them through its accelerators.
    void Type(const std::string& text) const;
    void Char(char c) const;
    void Key(int virtualKey) const;
    void PostKey(int virtualKey) const;
    void Command(int id) const;  // posted WM_COMMAND, as a menu choice
    void Close() const;          // posted WM_CLOSE, as the close box
    // Puts the mouse pointer at a client point and tells the window it moved.
    void HoverAt(int x, int y) const;

    Picture Capture() const;
    // A capture taken once the window has stopped changing: Wine hands what the
    // program drew to the display a moment after the program goes idle, so a change
    // seen elsewhere (the title) can come before the pixels.
    Picture SettledCapture() const;
    // Waits until a capture satisfies cond.
    bool WaitForPicture(const std::string& what, const std::function<bool(const Picture&)>& cond,
                        const std::function<std::string(const Picture&)>& seen = nullptr,
                        int timeoutMs = DefaultWaitMs) const;
    // Waits until the game clock reads at least seconds; seen says what else to report
    // if it never does (by default, the clock's reading).
    bool WaitForGameClock(int seconds, const std::function<std::string(const Picture&)>& seen = nullptr) const;
    bool WaitForTitle(const std::string& title, int timeoutMs = DefaultWaitMs) const;
    bool WaitForStatus(const std::string& text, int timeoutMs = DefaultWaitMs) const;

    // What the picture shows, read with the program's own artwork.
    // The letter of a board square ('@' for a ball without a letter, '.' for the
    // dark empty square, '?' when nothing matches well).
    char BoardLetter(const Picture& picture, int column, int row) const;
    // The letter of entry square i of a line of L squares; '.' for the dark
    // empty square shown while paused.
    char EntryLetter(const Picture& picture, int i, int length) const;
    std::string EntryText(const Picture& picture, int length) const;
    // Whether the red cursor box stands round entry square i.
    bool CursorAt(const Picture& picture, int i, int length) const;
    // The frame of the "Pointer" strip shown by a 32 x 32 clue marker at (x, y):
    // 0 a plain ball, 1..9 the figures 0..8, 10 the dash; -1 when none matches.
    int MarkerFrame(const Picture& picture, int x, int y) const;
    // The clock's count in seconds, read by drawing candidate texts in the
    // clock's font; -1 when none of 0..maxSeconds matches.
    int ReadClock(const Picture& picture, bool wordClock, int maxSeconds = 900) const;
    // The board as text: one line per row, '.' for empty squares.
    std::string BoardText(const Picture& picture) const;

    // Top-level windows of the program's process with the dialog class, visible.
    std::vector<HWND> Dialogs() const;
    // The help viewer once it shows (the program's visible top-level window that is
    // neither the main window nor a dialog); null after a failure.
    HWND WaitForHelpViewer(int timeoutMs = DefaultWaitMs) const;
    // Waits for a visible dialog of the process with this caption.
    HWND WaitForDialog(const std::string& caption, int timeoutMs = DefaultWaitMs) const;
    bool WaitForNoDialog(int timeoutMs = DefaultWaitMs) const;

private:
    bool LoadArtwork() const;
    Sandbox& sandbox_;
    PROCESS_INFORMATION processInfo_{};
    HWND window_ = nullptr;
    // The program's own bitmaps, as 32-bit pixels.
    mutable std::vector<COLORREF> letters_;    // "Letters" 952 x 136
    mutable std::vector<COLORREF> letterBar_;  // "LetterBar" 918 x 48
    mutable std::vector<COLORREF> pointer_;    // "Pointer" 32 x 352
    mutable bool artworkLoaded_ = false;
};

// Dialog helpers (work across processes).
std::string WindowText(HWND window);
std::string ClassName(HWND window);
std::string ControlText(HWND dialog, int id);
// The text of a message box (its static text).
std::string MessageBoxText(HWND box);
// Clicks a button as the mouse would (posted, so that a nested box can open).
void ClickButton(HWND dialog, int id);
void PostDialogKey(HWND dialog, int virtualKey);  // Enter, Escape, ...
// A key pressed while window has the keyboard focus, as the system would queue it.
void PostKeyTo(HWND window, int virtualKey);
void CloseBox(HWND dialog);                        // the caption's close box
bool IsChecked(HWND dialog, int id);
bool IsEnabled(HWND dialog, int id);
// Types into a control with posted characters.
void TypeInto(HWND control, const std::string& text);

// Lines of a text, split at "\r\n" (a trailing line end gives no empty line).
std::vector<std::string> Lines(const std::string& text);

}  // namespace ui
