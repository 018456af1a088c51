// The six word lists, lengths 3 to 8, loaded from data\dic3.dat .. dic8.dat.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t ShortestDictionaryWord = 3;
constexpr int32_t LongestDictionaryWord = 8;
constexpr int32_t WordSlotSize = 9;

struct DictionaryRecord {
    char (*wordSlots)[WordSlotSize];  // one block: all 3-letter words, then 4, ... 8
    int32_t firstWord[LongestDictionaryWord + 2];  // indexed 3..9
    int32_t wordCount[LongestDictionaryWord + 1];  // indexed 3..8
    int32_t totalWords;
};

extern DictionaryRecord Dictionary;

bool LoadDictionary();
bool IsInDictionary(const char* word);
bool ReloadDictionary();
void FreeDictionary();

// Every allocation of the dictionary goes through here; a failure is reported and
// ends the program.
void* emalloc(size_t size);
