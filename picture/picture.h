// The board's picture, once for every front end: the fixed parts into the back
// buffer, the repaint, the core's drawing operations (declared in core/shell_ops.h,
// defined here) and the hover help, all from resources/layout.h, drawn through
// picture/canvas.h.
#pragma once

// Fills the back buffer: navy, the background texture and the fixed picture (frame,
// empty board, blank markers, clock faces, spacers, the sunken border). Again
// whenever a front end changes the back buffer's resolution.
void BuildBackBuffer();
// The same in two halves, for a front end that draws each in a task of its own: the
// navy, the texture and the frame's bars, then the rest.
void BuildBackBufferTexture();
void BuildBackBufferBoard();
// The whole picture from the back buffer and GameState (a repaint).
void PaintPicture();

// The status-bar help for a point of the picture: the first area of the hover table
// that holds it, else the welcome line (core/texts.h).
const char* HoverHelpText(int x, int y);
// The rows the board shows and the selected row, held inside the game's arrays
// whatever the record says (the screen reader's board reads the same rows).
int RowsOnBoard();
int SelectedRow();
// The "Letters" band a board square of a row's word is drawn in: plain (a blank, or
// a letter not in the word), the key column, the right place (and the key column
// once the key word is found), the wrong place.
constexpr int BandPlain = 0;
constexpr int BandKeyColumn = 1;
constexpr int BandRightPlace = 2;
constexpr int BandWrongPlace = 3;
int SquareBand(int row, int letter);

// The board row a point of the board lies in, or -1 when it is not on the board.
int BoardRowAt(int x, int y);
