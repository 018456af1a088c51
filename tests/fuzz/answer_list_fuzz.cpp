// The answer list reader. The input is the whole of answers.dat (LongInput). A list is read
// exactly when the input is the list written back in the tool's form (so nothing
// damaged gets through and nothing whole is refused), every word read is found by
// the lookup, and a refusal is told in one message and leaves the list empty. A list
// read is then checked against a dictionary of every other of its words.

#include <cstdint>
#include <string>

#include "files/answer_list.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input;
    const std::string bytes = LongInput(data, size);
    const char* path = DataPaths.answerListFile;
    WriteWholeFile(path, bytes);

    AnswerList list;
    const bool read = LoadAnswerList(path, &list);
    if (!read) {
        FUZZ_CHECK(ShownMessages().size() == 1);
        for (int32_t length = ShortestAnswer; length <= LongestAnswer; ++length) {
            FUZZ_CHECK(list.Count(length) == 0);
        }
        return 0;
    }
    FUZZ_CHECK(ShownMessages().empty());
    AnswerCounts counts = {};
    std::string packed;
    for (int32_t length = ShortestAnswer; length <= LongestAnswer; ++length) {
        counts[length - ShortestAnswer] = list.Count(length);
        for (int32_t i = 0; i < list.Count(length); ++i) {
            const std::string word = list.Word(length, i);
            FUZZ_CHECK(list.Contains(word));
            std::string lower = word;
            for (char& c : lower) {
                FUZZ_CHECK(c >= 'A' && c <= 'Z');
                c = static_cast<char>(c - 'A' + 'a');
            }
            packed += lower;
        }
    }
    FUZZ_CHECK(AnswerListHeader(counts) + packed == bytes);

    // A dictionary of every other word of each length, the later half first (as words
    // a player added after the shipped ones): only those words are kept.
    for (int32_t length = ShortestAnswer; length <= LongestAnswer; ++length) {
        std::string words;
        for (int32_t i = list.Count(length) - 1; i >= 0; --i) {
            if (i % 2 == 1) words += list.Word(length, i);
        }
        WriteWholeFile(DataPaths.dictionaryFile[length], words);
    }
    FUZZ_CHECK(LoadDictionary());
    AnswerList kept = list;
    AnswerCounts missing;
    LeaveOutWordsNotInDictionary(&kept, &missing);
    for (int32_t length = ShortestAnswer; length <= LongestAnswer; ++length) {
        FUZZ_CHECK(kept.Count(length) == list.Count(length) / 2);
        FUZZ_CHECK(missing[length - ShortestAnswer] == list.Count(length) - kept.Count(length));
        for (int32_t i = 0; i < kept.Count(length); ++i) {
            FUZZ_CHECK(kept.Word(length, i) == list.Word(length, 2 * i + 1));
        }
    }
    return 0;
}
