// The six word lists, loaded from the packed dictionary files into one block of
// 9-byte slots: the 3-letter words first, then 4, and so on up to 8.

#include "files/dictionary.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/platform.h"
#include "files/product.h"

DictionaryRecord Dictionary;

namespace {

// The files are read through a stream buffer of this size, which we fill ourselves
// in whole blocks; the bytes are then taken from it in order.
constexpr size_t StreamBufferSize = 64 * 1024;
unsigned char streamBuffer[StreamBufferSize];

void ReportNoMemory() {
    PlatformMessageBox("Sorry, Not enough memory to run program.", TARNWICK_NAME " emalloc",
                       MsgOk | MsgIconExclamation);
    PlatformDestroyMainWindow();
}

void Clear() {
    std::memset(&Dictionary, 0, sizeof Dictionary);
}

// The lengths whose file has been told as too large in this run.
bool toldTooLarge[LongestDictionaryWord + 1] = {};

void ReportTooLarge(int32_t length) {
    if (toldTooLarge[length]) {
        return;
    }
    toldTooLarge[length] = true;
    const std::string text = "Sorry! The " + std::to_string(length) +
                             " letter word dictionary file is damaged:\n" +
                             DataPaths.dictionaryFile[length] +
                             "\n\n" TARNWICK_NAME " will use the words at its start and will "
                             "leave the file as it is.";
    PlatformMessageBox(text.c_str(), TARNWICK_NAME, MsgOk | MsgIconExclamation);
}

// The size of the dictionary file of words of length letters; -1 when it cannot be read.
int64_t DictionaryFileSize(int32_t length) {
    const OpenFile file = OpenDataFileForReading(DataPaths.dictionaryFile[length]);
    if (file == nullptr) {
        return -1;
    }
    // Only the size is wanted: no stream buffer to fill.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    return FileSize(file.get());
}

// Sizing pass: the number of whole words in each file.
bool CountWords(int32_t counted[LongestDictionaryWord + 1], int64_t* total) {
    *total = 0;
    for (int32_t length = ShortestDictionaryWord; length <= LongestDictionaryWord; ++length) {
        const int64_t size = DictionaryFileSize(length);
        if (size < 0) {
            ReportMissingFiles();
            return false;
        }
        // A damaged file gives the words up to the limit, and nothing more is read.
        if (size > DictionaryFileLimit) {
            ReportTooLarge(length);
        }
        const int64_t words = (size > DictionaryFileLimit ? DictionaryFileLimit : size) / length;
        if (words > INT32_MAX - *total) {
            *total = INT64_MAX;  // more than the lists could ever index
            return true;
        }
        counted[length] = static_cast<int32_t>(words);
        *total += words;
    }
    return true;
}

// Upper-cases the letters a to z of a block; every other byte stays as it is.
// Written so that compilers turn it into a few vector operations per 16 bytes: the
// shift maps a..z onto the 26 lowest signed byte values, one compare finds them.
void UpperCase(unsigned char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const unsigned char byte = bytes[i];
        const signed char shifted = static_cast<signed char>(byte + (128 - 'a'));
        const unsigned char flip = shifted < -128 + 26 ? 0x20 : 0;
        bytes[i] = static_cast<unsigned char>(byte ^ flip);
    }
}

// A mask that keeps the first Length bytes of an 8-byte block, in memory order.
template <int32_t Length>
uint64_t FirstBytesMask() {
    unsigned char bytes[8] = {};
    std::memset(bytes, 0xFF, Length);
    uint64_t mask;
    std::memcpy(&mask, bytes, sizeof mask);
    return mask;
}

// Fills count slots, each with one packed word of Length bytes and zeros after it.
// available is how many bytes may be read from bytes.
template <int32_t Length>
void CopyWords(const unsigned char* bytes, size_t available, int32_t count,
               char (*slots)[WordSlotSize]) {
    const uint64_t mask = FirstBytesMask<Length>();
    // Whole 8-byte reads for the words whose 8 bytes stay inside the block.
    int32_t safe = available >= 8 ? static_cast<int32_t>((available - 8) / Length) + 1 : 0;
    if (safe > count) safe = count;
    const auto fill = [&](int32_t word) {
        uint64_t block;
        std::memcpy(&block, bytes + static_cast<size_t>(word) * Length, sizeof block);
        block &= mask;
        std::memcpy(slots[word], &block, sizeof block);
        slots[word][8] = '\0';
    };
    int32_t word = 0;
    for (; word + 4 <= safe; word += 4) {
        fill(word);
        fill(word + 1);
        fill(word + 2);
        fill(word + 3);
    }
    for (; word < safe; ++word) {
        fill(word);
    }
    for (; word < count; ++word) {
        std::memset(slots[word], 0, WordSlotSize);
        std::memcpy(slots[word], bytes + static_cast<size_t>(word) * Length, Length);
    }
}

void CopyWords(int32_t length, const unsigned char* bytes, size_t available, int32_t count,
               char (*slots)[WordSlotSize]) {
    switch (length) {
        case 3: CopyWords<3>(bytes, available, count, slots); break;
        case 4: CopyWords<4>(bytes, available, count, slots); break;
        case 5: CopyWords<5>(bytes, available, count, slots); break;
        case 6: CopyWords<6>(bytes, available, count, slots); break;
        case 7: CopyWords<7>(bytes, available, count, slots); break;
        case 8: CopyWords<8>(bytes, available, count, slots); break;
        default: break;
    }
}

// Reads the file's bytes in order into consecutive slots, length bytes to a slot,
// and at most limit words; returns how many whole words were read. The stream is
// read in large blocks, and a word split between two blocks is carried over.
int32_t ReadWords(FILE* file, int32_t length, int32_t limit, char (*slots)[WordSlotSize],
                  unsigned char* buffer) {
    int32_t words = 0;
    int32_t filled = 0;  // bytes of a word begun in the block before
    while (words < limit) {
        const size_t have = std::fread(buffer, 1, StreamBufferSize, file);
        if (have == 0) {
            break;
        }
        UpperCase(buffer, have);
        size_t at = 0;
        while (filled > 0 && at < have) {
            slots[words][filled++] = static_cast<char>(buffer[at++]);
            if (filled == length) {
                filled = 0;
                ++words;
            }
        }
        if (words == limit) {
            break;
        }
        size_t whole = (have - at) / static_cast<size_t>(length);
        if (whole > static_cast<size_t>(limit - words)) {
            whole = static_cast<size_t>(limit - words);
        }
        CopyWords(length, buffer + at, have - at, static_cast<int32_t>(whole), slots + words);
        words += static_cast<int32_t>(whole);
        at += whole * static_cast<size_t>(length);
        if (words < limit && at < have) {
            std::memset(slots[words], 0, WordSlotSize);
            while (at < have) {
                slots[words][filled++] = static_cast<char>(buffer[at++]);
            }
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

namespace {

// A load in progress: how many words each file was sized at, and the next free slot.
int32_t countedWords[LongestDictionaryWord + 1] = {};
int64_t countedTotal = 0;
int32_t nextSlot = 0;

}  // namespace

bool BeginLoadingDictionary() {
    std::memset(toldTooLarge, 0, sizeof toldTooLarge);
    return BeginReloadingDictionary();
}

bool BeginReloadingDictionary() {
    FreeDictionary();

    std::memset(countedWords, 0, sizeof countedWords);
    countedTotal = 0;
    nextSlot = 0;
    if (!CountWords(countedWords, &countedTotal)) {
        return false;
    }
    if (countedTotal > INT32_MAX / WordSlotSize) {
        ReportNoMemory();
        return false;
    }

    char (*slots)[WordSlotSize] = nullptr;
    if (countedTotal > 0) {
        const size_t bytes = static_cast<size_t>(countedTotal) * WordSlotSize;
        slots = static_cast<char (*)[WordSlotSize]>(emalloc(bytes));
        if (slots == nullptr) {
            return false;
        }
    }
    Dictionary.wordSlots = slots;
    return true;
}

bool LoadDictionaryFile(int32_t length) {
    const OpenFile file = OpenDataFileForReading(DataPaths.dictionaryFile[length]);
    if (file == nullptr) {
        FreeDictionary();
        ReportMissingFiles();
        return false;
    }
    // The reading is buffered above, so the stream needs none of its own.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    Dictionary.firstWord[length] = nextSlot;
    Dictionary.wordCount[length] =
        countedWords[length] > 0 ? ReadWords(file.get(), length, countedWords[length],
                                              Dictionary.wordSlots + nextSlot, streamBuffer)
                                 : 0;
    nextSlot += Dictionary.wordCount[length];
    // A file that could be opened but not read is as good as missing: its words
    // would silently be left out.
    if (std::ferror(file.get()) != 0) {
        FreeDictionary();
        ReportMissingFiles();
        return false;
    }
    if (length < LongestDictionaryWord) {
        return true;
    }
    // Every slot is zero but for its word: the slots filled above were written
    // whole; those left over (a file that shrank since it was sized) are cleared.
    if (nextSlot < countedTotal) {
        std::memset(Dictionary.wordSlots + nextSlot, 0,
                    static_cast<size_t>(countedTotal - nextSlot) * WordSlotSize);
    }
    Dictionary.firstWord[LongestDictionaryWord + 1] = nextSlot;
    Dictionary.totalWords = nextSlot;
    return true;
}

namespace {

bool LoadEveryFile() {
    for (int32_t length = ShortestDictionaryWord; length <= LongestDictionaryWord; ++length) {
        if (!LoadDictionaryFile(length)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool LoadDictionary() {
    return BeginLoadingDictionary() && LoadEveryFile();
}

bool ReloadDictionary() {
    return BeginReloadingDictionary() && LoadEveryFile();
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

void FreeDictionary() {
    std::free(Dictionary.wordSlots);
    Clear();
}
