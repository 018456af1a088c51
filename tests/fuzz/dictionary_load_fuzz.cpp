// The dictionary load. The input is the six files dic3.dat .. dic8.dat, cut at '|'
// (missing parts are empty files); a part of exactly "?" leaves no file there and
// one of exactly "/" puts a directory in its place; any other part is a file through
// LongInput. Whatever the bytes, the load holds exactly the whole words of each file
// up to the limit, upper-cased, in file order, a file past it told once; and
// anything but six regular files fails the load with one message and keeps nothing.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "files/data_paths.h"
#include "files/dictionary.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool HoldsNothing() {
    return Dictionary.wordSlots == nullptr && Dictionary.totalWords == 0;
}

// The slots as one block of bytes, to compare two loads.
std::string SlotBytes() {
    if (Dictionary.wordSlots == nullptr) return std::string();
    return std::string(&Dictionary.wordSlots[0][0],
                       static_cast<size_t>(Dictionary.totalWords) * WordSlotSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input;
    const std::vector<std::string> parts = SplitInput(data, size, '|', 6);

    std::string files[LongestDictionaryWord + 1];
    bool missing = false;
    bool otherThanFile = false;
    for (int32_t length = 3; length <= 8; ++length) {
        const size_t index = static_cast<size_t>(length - 3);
        const std::string raw = index < parts.size() ? parts[index] : std::string();
        const std::string part =
            LongInput(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
        const char* path = DataPaths.dictionaryFile[length];
        if (part == "?") {
            RemovePath(path);
            missing = true;
        } else if (part == "/") {
            PutDirectory(path);
            otherThanFile = true;
        } else {
            WriteWholeFile(path, part);
            files[length] = part;
        }
    }

    const bool loaded = LoadDictionary();
    if (missing || otherThanFile) {
        FUZZ_CHECK(!loaded);
        FUZZ_CHECK(RecordedMessages.boxes.size() == 1);
        FUZZ_CHECK(HoldsNothing());
        if (missing && !otherThanFile) {
            FUZZ_CHECK(RecordedMessages.boxes[0].flags == (MsgOk | MsgIconStop));
            FUZZ_CHECK(RecordedMessages.boxes[0].text.rfind("PROGRAM CANNOT PROCEED.", 0) == 0);
        }
        return 0;
    }

    FUZZ_CHECK(loaded);
    // A file past the limit is told, once, and gives its words up to the limit.
    size_t tooLarge = 0;
    for (int32_t length = 3; length <= 8; ++length) {
        tooLarge += files[length].size() > static_cast<size_t>(DictionaryFileLimit);
    }
    FUZZ_CHECK(RecordedMessages.boxes.size() == tooLarge);
    int32_t next = 0;
    for (int32_t length = 3; length <= 8; ++length) {
        const std::string& file = files[length];
        const size_t read = std::min(file.size(), static_cast<size_t>(DictionaryFileLimit));
        const int32_t count = static_cast<int32_t>(read / static_cast<size_t>(length));
        FUZZ_CHECK(Dictionary.firstWord[length] == next);
        FUZZ_CHECK(Dictionary.wordCount[length] == count);
        for (int32_t k = 0; k < count; ++k) {
            const char* slot = Dictionary.wordSlots[next + k];
            const size_t at = static_cast<size_t>(k) * static_cast<size_t>(length);
            for (int32_t i = 0; i < WordSlotSize; ++i) {
                const char expected = i < length ? LoadedByte(file[at + static_cast<size_t>(i)]) : '\0';
                FUZZ_CHECK(slot[i] == expected);
            }
        }
        // The first and the last word are found, unless a zero byte cuts them short.
        for (int32_t k : {0, count - 1}) {
            if (k < 0 || k >= count) continue;
            const char* slot = Dictionary.wordSlots[next + k];
            if (std::strlen(slot) == static_cast<size_t>(length)) {
                FUZZ_CHECK(IsInDictionary(slot));
            }
        }
        next += count;
    }
    FUZZ_CHECK(Dictionary.firstWord[LongestDictionaryWord + 1] == next);
    FUZZ_CHECK(Dictionary.totalWords == next);

    // A reload from the same files gives the same lists.
    const std::string before = SlotBytes();
    FUZZ_CHECK(ReloadDictionary());
    FUZZ_CHECK(Dictionary.totalWords == next);
    FUZZ_CHECK(SlotBytes() == before);
    FUZZ_CHECK(RecordedMessages.boxes.size() == tooLarge);

    FreeDictionary();
    FUZZ_CHECK(HoldsNothing());
    return 0;
}
