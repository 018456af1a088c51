// The browser front end's window: hover help, taps, and the end of the game.
#pragma once

#include <cstdint>

// The pointer over the picture at (x, y): the status line shows that area's help.
void PointerAt(int32_t x, int32_t y);
// A tap on the picture: on a board row, selects that row.
void TapAt(int32_t x, int32_t y);

// The pointer has left the picture: the status line keeps its text.
void PointerLeft();

// Exit or a fatal error: the core's end of the game, then the page's; nothing runs
// afterwards.
void EndGame(bool fatal);
