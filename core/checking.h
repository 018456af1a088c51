// Checking a guess, marking its squares, the key word and giving up.
#pragma once

#include <cstdint>

void SubmitEntry();
void ScoreRow(int32_t row);
// Whether every square of the row's word is marked in the right place.
bool RowSolved(int32_t row);
void TestPuzzleComplete();
void TestKeyWord();
void SolvePuzzle();
void RevealSolution();
