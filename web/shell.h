// The browser front end's window: command dispatch, the clocks held still while a
// modal box is open, hover help, and the end of the game.
#pragma once

#include <cstdint>

// A modal box opens: the clock timer stops while a puzzle is running.
void OpenModal();
// It closes: the timer runs again if a puzzle is running now.
void CloseModal();

void DispatchCommand(int32_t command);
// The page's line that names the puzzle on the board.
void ShowPuzzleOnBoard();
bool IsCommandEnabled(int32_t command);

// The pointer over the picture at (x, y): the status line shows that area's help.
void PointerAt(int32_t x, int32_t y);
// A tap on the picture: on a board row, selects that row.
void TapAt(int32_t x, int32_t y);

// The pointer has left the picture: the status line keeps its text.
void PointerLeft();

// Exit or a fatal error: saves the settings (once read) and ends the game; nothing
// runs afterwards.
void EndGame(bool fatal);
bool GameEnded();
