// Checking a guess, marking its squares, the key word and giving up.
#pragma once

#include <cstdint>

void SubmitEntry();
void ScoreRow(int32_t row);
// Whether every square of the row's word is marked in the right place.
bool RowSolved(int32_t row);
// Whether the puzzle on the board is over and was solved row by row (a revealed
// solution leaves the squares the player had not found unmarked).
bool PuzzleSolvedByPlayer();
void TestPuzzleComplete();
void TestKeyWord();
void SolvePuzzle();
void RevealSolution();
