// Dealing a new puzzle: the solution, word lengths and the three clues of every row.
#pragma once

#include <cstdint>

void SetUpPuzzle();
void ComputeDuplicateClue(int32_t row);
void ComputeCommonClue(int32_t row);
void ClearMarks();
