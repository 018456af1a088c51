// The lookup. The input is the six files dic3.dat .. dic8.dat, cut at '|', then any
// number of words to look up, each after another '|'. A word is found exactly when
// the file of its length holds it as a whole word (after the load's upper-casing):
// checked for the fuzzer's words, for words taken from the files, and for those
// words with one byte changed or one letter short.

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "files/data_paths.h"
#include "files/dictionary.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr size_t FileParts = 6;
constexpr size_t MostQueries = 64;
constexpr int32_t WordsTakenPerEnd = 8;

// The whole words of each file, as the load holds them.
using KnownWords = std::set<std::string>[LongestDictionaryWord + 1];

// What the lookup must answer for word, as the caller passes it (a C string).
bool Expected(const KnownWords& known, const char* word) {
    const size_t length = std::strlen(word);
    return length >= static_cast<size_t>(ShortestDictionaryWord) &&
           length <= static_cast<size_t>(LongestDictionaryWord) &&
           known[length].count(std::string(word, length)) > 0;
}

void CheckLookup(const KnownWords& known, const std::string& word) {
    FUZZ_CHECK(IsInDictionary(word.c_str()) == Expected(known, word.c_str()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input;
    const std::vector<std::string> parts = SplitInput(data, size, '|', FileParts + MostQueries);

    KnownWords known;
    std::vector<std::string> words[LongestDictionaryWord + 1];
    for (int32_t length = 3; length <= 8; ++length) {
        const size_t index = static_cast<size_t>(length - 3);
        const std::string file = index < parts.size() ? parts[index] : std::string();
        WriteWholeFile(DataPaths.dictionaryFile[length], file);
        for (size_t at = 0; at + static_cast<size_t>(length) <= file.size(); at += static_cast<size_t>(length)) {
            std::string word = file.substr(at, static_cast<size_t>(length));
            for (char& c : word) c = LoadedByte(c);
            known[length].insert(word);
            words[length].push_back(word);
        }
    }
    FUZZ_CHECK(LoadDictionary());

    for (size_t i = FileParts; i < parts.size(); ++i) {
        CheckLookup(known, parts[i]);
    }
    for (int32_t length = 3; length <= 8; ++length) {
        const std::vector<std::string>& list = words[length];
        const int32_t count = static_cast<int32_t>(list.size());
        for (int32_t k = 0; k < count; ++k) {
            if (k == WordsTakenPerEnd && count > 2 * WordsTakenPerEnd) {
                k = count - WordsTakenPerEnd;
            }
            const std::string& word = list[static_cast<size_t>(k)];
            if (word.find('\0') == std::string::npos) {
                FUZZ_CHECK(IsInDictionary(word.c_str()));
            }
            CheckLookup(known, word);
            CheckLookup(known, word.substr(0, word.size() - 1));
            std::string changed = word;
            changed[static_cast<size_t>(k) % changed.size()] ^= 0x20;
            CheckLookup(known, changed);
            CheckLookup(known, word + word.substr(0, 1));
        }
    }
    return 0;
}
