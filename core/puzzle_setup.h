// Dealing a new puzzle: the solution, word lengths and the three clues of every row.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// The table's puzzle for the settings.
void SetUpPuzzle();
// The same set-up for a puzzle already made (generated, or a table copy); its
// options must be the settings'.
void SetUpDealtPuzzle(const DealtPuzzle& puzzle);
void ComputeDuplicateClue(int32_t row);
void ComputeCommonClue(int32_t row);
void ClearMarks();
