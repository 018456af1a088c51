// Typing into the entry line, moving the cursor and the selection.
#pragma once

#include <cstdint>

void HandleCharacter(int32_t code);
void HandleKeyDown(int32_t key);
void LoadEntryFromRow();
// A tap on a board row: the selection goes there at once by the arrow keys' rules,
// as far toward it as they would go.
void SelectRow(int32_t row);
