// What the C++ side asks of the page: drawing on the canvas, the title, message and
// status lines, the menu states, the clock timer, the sounds and the dialogs.
// Defined in page.cpp as calls into the page's script (window.tarnwick, web/page/game/bridge.js).
#pragma once

#include <cstdint>

// Where a drawing goes: the visible picture, or the back buffer that holds its
// fixed parts.
enum class Surface : int32_t { Window = 0, BackBuffer = 1 };

// The bitmaps the picture is drawn from, each with its resource name; the page's
// sprite sheet is built in this order (web/tools/page_data.cpp prints it).
#define TARNWICK_SPRITES(X)                                                             \
    X(Letters, BITMAP_LETTERS)                                                          \
    X(LetterBar, BITMAP_LETTER_BAR)                                                     \
    X(LetterBarL, BITMAP_LETTER_BAR_LEFT)                                               \
    X(LetterBarR, BITMAP_LETTER_BAR_RIGHT)                                              \
    X(CursorHorizontal, BITMAP_CURSOR_HORIZONTAL)                                       \
    X(CursorVertical, BITMAP_CURSOR_VERTICAL)                                           \
    X(Pointer, BITMAP_POINTER)                                                          \
    X(TopBar, BITMAP_TOP_BAR)                                                           \
    X(BotBar, BITMAP_BOTTOM_BAR)                                                        \
    X(LftBar, BITMAP_LEFT_BAR)                                                          \
    X(RgtBar, BITMAP_RIGHT_BAR)                                                         \
    X(ClockGame, BITMAP_CLOCK_GAME)                                                     \
    X(ClockWord, BITMAP_CLOCK_WORD)                                                     \
    X(Spacer, BITMAP_SPACER)                                                            \
    X(BackG, BITMAP_BACKGROUND)

#define TARNWICK_SPRITE_ENUM(name, resource) name,
enum class Sprite : int32_t { TARNWICK_SPRITES(TARNWICK_SPRITE_ENUM) };
#undef TARNWICK_SPRITE_ENUM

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
