// What the C++ side asks of the page: drawing on the canvas, the title, message and
// status lines, the menu states, the clock timer, the sounds and the dialogs.
// Defined in page.cpp as calls into the page's script (window.tarnwick, web/page/game/bridge.js).
#pragma once

#include <cstdint>

// Where a drawing goes: the visible picture, or the back buffer that holds its
// fixed parts.
enum class Surface : int32_t { Window = 0, BackBuffer = 1 };

// The bitmaps, in the order of the page's sprite list.
enum class Sprite : int32_t {
    Letters,
    LetterBar,
    LetterBarL,
    LetterBarR,
    CursorHorizontal,
    CursorVertical,
    Pointer,
    TopBar,
    BotBar,
    LftBar,
    RgtBar,
    ClockGame,
    ClockWord,
    Spacer,
    BackG,
};

void PageBlit(Surface surface, Sprite sprite, int sourceX, int sourceY, int width, int height,
              int x, int y);
void PageFill(Surface surface, int x, int y, int width, int height, uint32_t rgb);
// Copies a rectangle of the back buffer to the same place of the picture.
void PageCopyBackBuffer(int x, int y, int width, int height);
// Clock text, centred in the rectangle and clipped to it.
void PageClockText(int left, int top, int right, int bottom, const char* text);

void PageSetTitle(const char* text);
void PageSetStatus(const char* text);
void PageSetCommandEnabled(int32_t command, bool enabled);
void PageStartTimer(int32_t periodMs);
void PageStopTimer();
void PagePlaySound(int32_t id);
void PageStopSounds();

// Opens the dialog of a menu command; the page calls WebModalClosed when it closes.
void PageOpenDialog(int32_t command);
// A message box: queued, modal over whatever is open; WebModalClosed when it closes.
void PageMessage(const char* text, const char* caption, uint32_t flags);
void PageShowHelp();
void PageCloseHelp();
// The game has ended (Exit, or a fatal error): the page stops taking input.
void PageEnd(const char* reason);
// PageEnd's reasons.
constexpr char PageEndFatal[] = "fatal";
constexpr char PageEndExit[] = "";
// The page saves the data folder to the browser's storage.
void PagePersist();
