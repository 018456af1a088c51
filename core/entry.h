// Typing into the entry line, moving the cursor and the selection.
#pragma once

#include <cstdint>

void HandleCharacter(int32_t code);
void HandleKeyDown(int32_t key);
void LoadEntryFromRow();
