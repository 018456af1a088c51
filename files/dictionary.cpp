// The six word lists, loaded from the packed dictionary files into one block of
// 9-byte slots: the 3-letter words first, then 4, and so on up to 8.

#include "files/dictionary.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/data_paths.h"
#include "files/platform.h"
#include "files/product.h"

DictionaryRecord Dictionary;

namespace {

// The files are read through a stream buffer of this size, one byte at a time
// from it; a large buffer keeps the start-up load close to a plain read.
constexpr size_t StreamBufferSize = 64 * 1024;
unsigned char streamBuffer[StreamBufferSize];

void ReportNoMemory() {
    PlatformMessageBox("Sorry, Not enough memory to run program.", "Tarnwick emalloc",
                       MsgOk | MsgIconExclamation);
    PlatformDestroyMainWindow();
}

void Clear() {
    std::memset(&Dictionary, 0, sizeof Dictionary);
}

// Sizing pass: the number of whole words in each file.
bool CountWords(int32_t counted[LongestDictionaryWord + 1], int64_t* total) {
    *total = 0;
    for (int32_t length = ShortestDictionaryWord; length <= LongestDictionaryWord; ++length) {
        FILE* file = std::fopen(DataPaths.dictionaryFile[length], "rb");
        if (file == nullptr) {
            ReportMissingFiles();
            return false;
        }
        long size = -1;
        if (std::fseek(file, 0, SEEK_END) == 0) {
            size = std::ftell(file);
        }
        std::fclose(file);
        const int64_t words = size > 0 ? static_cast<int64_t>(size) / length : 0;
        if (words > INT32_MAX - *total) {
            *total = INT64_MAX;  // more than the lists could ever index
            return true;
        }
        counted[length] = static_cast<int32_t>(words);
        *total += words;
    }
    return true;
}

// Reads at most limit words of the given length into slots; returns how many.
int32_t ReadWords(FILE* file, int32_t length, int32_t limit, char (*slots)[WordSlotSize],
                  unsigned char* buffer) {
    int32_t words = 0;
    int32_t filled = 0;
    size_t have = 0;
    size_t at = 0;
    while (words < limit) {
        if (at == have) {
            have = std::fread(buffer, 1, StreamBufferSize, file);
            at = 0;
            if (have == 0) {
                break;
            }
        }
        unsigned char byte = buffer[at++];
        if (byte >= 'a' && byte <= 'z') {
            byte = static_cast<unsigned char>(byte - 'a' + 'A');
        }
        slots[words][filled++] = static_cast<char>(byte);
        if (filled == length) {
            filled = 0;
            ++words;
        }
    }
    // A last, incomplete word is dropped: its slot goes back to zeros.
    if (filled > 0) {
        std::memset(slots[words], 0, WordSlotSize);
    }
    return words;
}

}  // namespace

void* emalloc(size_t size) {
    void* memory = std::malloc(size);
    if (memory == nullptr) {
        ReportNoMemory();
    }
    return memory;
}

bool LoadDictionary() {
    FreeDictionary();

    int32_t counted[LongestDictionaryWord + 1] = {};
    int64_t total = 0;
    if (!CountWords(counted, &total)) {
        return false;
    }
    if (total > INT32_MAX / WordSlotSize) {
        ReportNoMemory();
        return false;
    }

    char (*slots)[WordSlotSize] = nullptr;
    if (total > 0) {
        const size_t bytes = static_cast<size_t>(total) * WordSlotSize;
        slots = static_cast<char (*)[WordSlotSize]>(emalloc(bytes));
        if (slots == nullptr) {
            return false;
        }
        std::memset(slots, 0, bytes);
    }
    Dictionary.wordSlots = slots;
    int32_t next = 0;
    for (int32_t length = ShortestDictionaryWord; length <= LongestDictionaryWord; ++length) {
        FILE* file = std::fopen(DataPaths.dictionaryFile[length], "rb");
        if (file == nullptr) {
            FreeDictionary();
            ReportMissingFiles();
            return false;
        }
        // The reading is buffered above, so the stream needs none of its own.
        std::setvbuf(file, nullptr, _IONBF, 0);
        Dictionary.firstWord[length] = next;
        Dictionary.wordCount[length] =
            counted[length] > 0 ? ReadWords(file, length, counted[length], slots + next, streamBuffer)
                                : 0;
        next += Dictionary.wordCount[length];
        std::fclose(file);
    }
    Dictionary.firstWord[LongestDictionaryWord + 1] = next;
    Dictionary.totalWords = next;
    return true;
}

bool IsInDictionary(const char* word) {
    if (word == nullptr) {
        return false;
    }
    // The word and its terminator, zero-padded like a slot.
    char key[WordSlotSize] = {};
    int32_t length = 0;
    while (length < WordSlotSize && word[length] != '\0') {
        key[length] = word[length];
        ++length;
    }
    if (length < ShortestDictionaryWord || length > LongestDictionaryWord ||
        Dictionary.wordSlots == nullptr) {
        return false;
    }
    uint64_t head;
    std::memcpy(&head, key, sizeof head);
    const char(*slot)[WordSlotSize] = Dictionary.wordSlots + Dictionary.firstWord[length];
    const char(*const end)[WordSlotSize] = slot + Dictionary.wordCount[length];
    for (; slot != end; ++slot) {
        uint64_t candidate;
        std::memcpy(&candidate, *slot, sizeof candidate);
        if (candidate == head && (*slot)[8] == key[8]) {
            return true;
        }
    }
    return false;
}

bool ReloadDictionary() {
    FreeDictionary();
    return LoadDictionary();
}

void FreeDictionary() {
    std::free(Dictionary.wordSlots);
    Clear();
}
