// Adding the player's words to the dictionary files.
#pragma once

#include <cstdint>
#include <string>

#include "files/dictionary.h"

// What the dialog's edit box holds at most; a longer text is cut to it.
constexpr int32_t DictionaryEditLimit = 14;

constexpr int32_t AddedWordSlots = 1000;
// The duplicate test looks at no more words than this; later words share the last slot.
constexpr int32_t AddedWordLimit = AddedWordSlots - 1;

// The words added since the extension dialog opened (upper case, as typed).
extern char addedWords[AddedWordSlots][WordSlotSize];
extern int32_t addedWordCount;

// Appends exactly the word's N lower-case letters to the file of length N and
// remembers the word. All or nothing: on failure the file is as it was and the
// failure message has been shown. A file that ends in part of a word is refused,
// since the word would not land on a word boundary.
bool AppendWordToDictionary(const char* word);

// The Add button: runs every test in order on the edit box's text and, when they
// pass, appends the word. Returns the message to show the player, or an empty
// text when the append has already shown its own failure message.
std::string AddWordFromDialog(const char* text);

// Close: reloads the dictionary when words were added, then forgets them.
// Returns false when the reload failed (the program must end).
bool CloseDictionaryExtension();
