// The six word lists, lengths 3 to 8, loaded from data\dic3.dat .. dic8.dat.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t ShortestDictionaryWord = 3;
constexpr int32_t LongestDictionaryWord = 8;
constexpr int32_t WordSlotSize = 9;
// The largest shipped file is under 150 KB and the player adds a word at a time. A
// file larger than this is damaged: its words up to the limit are used, it is told
// once, and no word is added to it.
constexpr int64_t DictionaryFileLimit = 4 * 1024 * 1024;

struct DictionaryRecord {
    char (*wordSlots)[WordSlotSize];  // one block: all 3-letter words, then 4, ... 8
    int32_t firstWord[LongestDictionaryWord + 2];  // indexed 3..9
    int32_t wordCount[LongestDictionaryWord + 1];  // indexed 3..8
    int32_t totalWords;
};

extern DictionaryRecord Dictionary;

bool LoadDictionary();
bool IsInDictionary(const char* word);
// Loads the files again (after words were added, or another tab played on). A file
// already told as damaged in this run is not told again.
bool ReloadDictionary();
void FreeDictionary();

// The same loads in steps, so that other work can run between the files: the Begin
// step sizes every file and takes the memory, then LoadDictionaryFile reads each
// length from the shortest to the longest. Each returns false where the whole load
// would (the message has been shown); the last file completes the lists.
bool BeginLoadingDictionary();
bool BeginReloadingDictionary();
bool LoadDictionaryFile(int32_t length);

// Every allocation of the dictionary goes through here; a failure is reported and
// ends the program.
void* emalloc(size_t size);
