// The key words of the puzzle of the day: the everyday tier of the answer list, the
// answers that every player knows. Made with the answer list by the dictionary tool
// and compiled in, so the Windows program, the browser and the printer deal the same
// days. Numbered puzzles draw their key words from the whole answer list.
#pragma once

#include <cstdint>

// The key words of that length (3 to 6), lower case, back to back, ascending; ""
// for any other length.
const char* DayKeyWordsOf(int32_t length);
